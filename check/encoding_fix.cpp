// The copy is written whole or not at all, and never through a link or into a FIFO.
#include "check/encoding_fix.h"

#include <QSaveFile>
#include <QString>
#include <optional>
#include <string>

#include "check/encoding_check.h"
#include "check/text_faults.h"
#include "platform/codepage.h"
#include "rtf/rtf_reader.h"
#include "startup/file_limits.h"
#include "toolkit/file_stream.h"
#include "toolkit/text_lines.h"

namespace check {
namespace {

// The exit status when at least one file could not be converted or written.
constexpr int kNotFixed = 2;

// The first character of `text` that cp1252 cannot hold, with its line, for the author.
std::string unwritable(std::string_view text) {
    // Called once the conversion of the whole text has failed, to find the place. Each character
    // is turned back into UTF-8 and converted alone; the first that fails is returned.
    int number = 0;
    for (const std::string_view line : textlines::split(text)) {
        ++number;
        const QList<uint> codes = QString::fromUtf8(line.data(), std::ssize(line)).toUcs4();
        for (const uint code : codes) {
            const auto character = static_cast<char32_t>(code);
            const std::string utf8 = QString::fromUcs4(&character, 1).toStdString();
            if (codepage::utf8ToCp1252(utf8)) continue;
            return std::to_string(number) + ": \"" + utf8 + "\" (U+" +
                   QString::number(code, 16).toUpper().rightJustified(4, u'0').toStdString() + ")";
        }
    }
    return "";
}

// QSaveFile writes to a temporary file and puts it under the target name only at commit. When
// opening fails or fewer bytes are written than asked, commit is not reached and a copy from an
// earlier run stays as it was.
bool writeCopy(const std::string& name, const std::string& bytes) {
    QSaveFile copy(QString::fromStdString(name));
    return copy.open(QIODevice::WriteOnly) &&
           copy.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && copy.commit();
}

// The same bound the program reads the file within.
std::uint64_t readLimit(std::string_view name) {
    if (name == "tips.rtf") return TipsFileLimit;
    return name == "tree.dat" ? CatalogueFileLimit : OptionsFileLimit;
}

// 1: a copy written, 0: nothing to do, -1: not fixed.
int fixOne(const char* name, std::ostream& out, std::ostream& err) {
    const auto text = filestream::readAllOrNothing(name, readLimit(name));
    // A file that gives no text counts as nothing to do, so a medium without one of the three
    // files does not fail.
    if (!text || lineOfUtf8Text(*text) == 0) return 0;
    // Only a plain-text tips.rtf is converted; one that is real RTF is left alone.
    if (std::string_view(name) == "tips.rtf" && rtf::isRtf(*text)) return 0;
    // The mark has to go before the conversion, since U+FEFF has no cp1252 code. The view points
    // into text, which lives until the function ends.
    const std::string_view body =
        startsWithByteOrderMark(*text) ? std::string_view(*text).substr(3) : *text;
    const auto converted = codepage::utf8ToCp1252(body);
    if (!converted) {
        err << "start-check: " << name << ":" << unwritable(body)
            << " has no cp1252 code: no copy written\n";
        return -1;
    }
    const std::string target = std::string(name) + ".cp1252";
    if (!writeCopy(target, *converted)) {
        err << "start-check: cannot write " << target << '\n';
        return -1;
    }
    out << "wrote " << target << ": " << name << " in cp1252; check it, then put it in place of "
        << name << '\n';
    return 1;
}

} // namespace

int fixEncoding(std::ostream& out, std::ostream& err) {
    int written = 0;
    bool failed = false;
    // A failure does not end the loop: the other files still get their copies, and the status
    // tells of the failure afterwards.
    for (const char* name : {"tree.dat", "start.inf", "tips.rtf"}) {
        const int result = fixOne(name, out, err);
        written += result > 0;
        failed = failed || result < 0;
    }
    // Held back after a failure too, since then there was something to fix.
    if (written == 0 && !failed)
        out << "nothing to fix: no start-up file here is UTF-8 with non-ASCII characters\n";
    return failed ? kNotFixed : 0;
}

} // namespace check
