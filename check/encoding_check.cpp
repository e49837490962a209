// Linux editors save UTF-8, so "ä" (two bytes) reaches the window as "Ã¤".
#include "check/encoding_check.h"

#include <QByteArrayView>
#include <algorithm>

#include "check/text_faults.h"
#include "toolkit/ansi_text.h"
#include "toolkit/text_lines.h"

namespace check {
namespace {

// The cast matters where char is signed: a byte such as 0xE4 would be negative there and pass as
// less than 0x80.
bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string_view withoutByteOrderMark(std::string_view text) {
    return startsWithByteOrderMark(text) ? text.substr(3) : text;
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// Gives 0 both for pure ASCII, which reads the same in cp1252, and for bytes that are not valid
// UTF-8. Only text that passes both tests is searched for its line.
int lineOfUtf8Text(std::string_view text) {
    text = withoutByteOrderMark(text);
    if (isAscii(text)) return 0;
    // Validated in place: a large catalogue is not copied into a second, wider string for it.
    if (!QByteArrayView(text.data(), std::ssize(text)).isValidUtf8()) return 0;
    int number = 0;
    int found = 0;
    textlines::forEach(text, [&](std::string_view line) {
        ++number;
        if (!isAscii(line)) found = number;
        // Returning false ends the walk, so it stops at the first line with a non-ASCII character.
        return found == 0;
    });
    return found;
}

void checkEncoding(std::string_view text, Group group, const char* file, MediumReport& report) {
    const int line = lineOfUtf8Text(text);
    if (line == 0) return;
    const std::string_view shown = textlines::split(withoutByteOrderMark(text))[line - 1];
    report.findings.push_back(
        {Severity::Warning, group, file, line, "utf-8",
         QStringLiteral("saved as UTF-8, but read as cp1252: \"%1\" shows as \"%2\"; "
                        "start-check --fix-encoding writes a cp1252 copy")
             .arg(fromUtf8(shown).trimmed(), ansi::toDisplay(shown).trimmed())});
}

} // namespace check
