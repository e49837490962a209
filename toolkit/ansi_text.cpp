// 8-bit text rules.
#include "toolkit/ansi_text.h"

#include "platform/codepage.h"

namespace ansi {

// Treats text as single bytes, so positions and counts are in bytes and no locale plays a part.
// Positions start at 1, which leaves 0 free as the "not found" of pos. Only toDisplay and
// fromDisplay cross to Unicode, by way of the codepage functions.
std::string copy(std::string_view text, long long position, long long count) {
    const auto size = static_cast<long long>(text.size());
    if (count <= 0 || position > size) return {};
    if (position < 1) {
        // Places before the text use up part of the count: position 0 with count 2 leaves 2 - 1 =
        // 1, so "abcdef" gives "a".
        count += position - 1;
        position = 1;
        if (count <= 0) return {};
    }
    const auto start = static_cast<std::size_t>(position - 1);
    // The start is never past the end here, so substr cannot throw, and it shortens a count that
    // is too long.
    return std::string(text.substr(start, static_cast<std::size_t>(count)));
}

long long pos(char c, std::string_view text) {
    const auto at = text.find(c);
    return at == std::string_view::npos ? 0 : static_cast<long long>(at) + 1;
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

bool containsIgnoringCase(std::string_view haystack, std::string_view needle) {
    return upperAscii(haystack).find(upperAscii(needle)) != std::string::npos;
}

QString toDisplay(std::string_view text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text)
        out += QChar(static_cast<char16_t>(codepage::toUnicode(static_cast<unsigned char>(c))));
    return out;
}

std::optional<std::string> fromDisplay(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return codepage::utf8ToCp1252(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace ansi
