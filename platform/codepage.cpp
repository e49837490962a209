// cp1252 ↔ Unicode tables and UTF-8 encoding.
#include "platform/codepage.h"

#include <array>

namespace codepage {
namespace {

// 0x80..0x9F: the only range where cp1252 differs from Latin-1.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are enough, because the callers' code points come from toUnicode, whose largest
// value is 0x2122. For example, 0xE9 becomes C3 A9 and 0x20AC becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::optional<unsigned char> fromUnicode(char32_t cp) {
    // These ranges have equal values in both sets. 0x80 to 0x9F must go through the table, where
    // 0x81 is found but 0x80 is not.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Decodes one UTF-8 sequence at `pos`; nullopt on a malformed or overlong sequence.
std::optional<char32_t> nextUtf8(std::string_view text, std::size_t& pos) {
    // The caller keeps pos below the text's size. pos advances even on failure, so decoding cannot
    // resume from it.
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    // A stray continuation byte has extra -1 and is refused before the cast; the length test keeps
    // the loop inside the text.
    if (extra < 0 || lead > 0xF4 || pos + static_cast<std::size_t>(extra) > text.size())
        return std::nullopt;
    // Keeps the lead byte's payload: the mask is 0x1F, 0x0F or 0x07 for one, two or three further
    // bytes.
    char32_t cp = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto b = static_cast<unsigned char>(text[pos++]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // The minimum for each length refuses overlong forms: C0 80 decodes to 0, below 0x80.
    // Surrogates are refused too.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    return cp;
}

} // namespace

char32_t toUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
}

std::string cp1252ToUtf8(std::string_view text) {
    std::string out;
    // Only a first guess, since bytes from 0x80 up grow to two or three.
    out.reserve(text.size());
    for (char c : text)
        appendUtf8(out, toUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::optional<std::string> utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const auto cp = nextUtf8(text, pos);
        // One bad sequence or unwritable character rejects the whole text, so no partial result
        // gets out.
        if (!cp) return std::nullopt;
        const auto byte = fromUnicode(*cp);
        if (!byte) return std::nullopt;
        out += static_cast<char>(*byte);
    }
    return out;
}

std::string fileNameAsCp1252(std::string_view hostName) {
    return utf8ToCp1252(hostName).value_or(std::string(hostName));
}

unsigned char fileNameUpper(unsigned char byte) {
    if (byte >= 'a' && byte <= 'z') return byte - 0x20;
    // 0xF7 is the division sign, not a letter. 0xFF is left to the switch, as subtracting 0x20
    // would give 0xDF, which is ß.
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7) return byte - 0x20;
    switch (byte) {
    case 0x9A:
        return 0x8A; // š
    case 0x9C:
        return 0x8C; // œ
    case 0x9E:
        return 0x8E; // ž
    case 0xFF:
        return 0x9F; // ÿ
    default:
        return byte;
    }
}

} // namespace codepage
