// Fuzzes start-make's readers of the titles documents give themselves, and the cleaning that
// makes a title fit for a catalogue line: one UTF-8 line, single blanks, no brackets.
// Input: an ODF meta.xml (last byte even) or an OOXML core.xml (last byte odd).
#include "check/make/document_title.h"
#include "fuzz/fuzz_input.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <cstdlib>

namespace {

constexpr std::size_t kMaxInput = 256u << 10;

void checkClean(const std::string& clean) {
    fuzz::require(QByteArrayView(clean).isValidUtf8());
    fuzz::require(clean.empty() || (clean.front() != ' ' && clean.back() != ' '));
    fuzz::require(clean.find("  ") == std::string::npos);
    fuzz::require(clean.find_first_of("[]") == std::string::npos);
    for (const char32_t c :
         QString::fromUtf8(clean.data(), static_cast<qsizetype>(clean.size())).toUcs4())
        fuzz::require(c == U' ' ||
                      (QChar::category(c) != QChar::Other_Control && !QChar::isSpace(c)));
    fuzz::require(make::cleanTitle(clean) == clean);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::bytesOf(data, size);
    if (input.size() > kMaxInput) return 0;
    const std::optional<std::string> title =
        fuzz::optionByte(input) & 1 ? make::ooxmlTitle(input) : make::odfTitle(input);
    if (title) {
        fuzz::require(QByteArrayView(*title).isValidUtf8());
        checkClean(make::cleanTitle(*title));
    }
    checkClean(make::cleanTitle(input));
    return 0;
}
