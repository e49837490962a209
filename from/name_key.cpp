// Archive names (cp437 or UTF-8) and lookup texts (cp1252) brought to one comparable form.
#include "from/name_key.h"

#include "platform/codepage.h"

#include <algorithm>
#include <array>

namespace from {
namespace {

// Code page 437, the ZIP format's name encoding when the UTF-8 flag is clear: 0x80..0xFF.
constexpr std::array<char16_t, 128> kCp437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Inverse of codepage::toUnicode. ASCII and 0xA0..0xFF have the same numbers in cp1252 and
// Unicode; only 0x80..0x9F differ, so those 32 bytes are searched: U+20AC, the euro sign, gives
// 0x80. 0 means cp1252 has no such character.
unsigned char cp1252Of(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
    for (unsigned b = 0x80; b < 0xA0; ++b)
        if (codepage::toUnicode(static_cast<unsigned char>(b)) == cp)
            return static_cast<unsigned char>(b);
    return 0;
}

// One UTF-8 character at `pos`, advancing it; a malformed byte yields 0 and moves one byte on.
char32_t nextUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) return lead;
    // 0x80..0xBF can only continue a character, and 0xC0 and 0xC1 could only start an overlong
    // form, so none of them is accepted as a lead.
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
    // `extra < 0` has to be tested first, because the cast would turn -1 into a huge length. `pos`
    // is already past the lead here.
    if (extra < 0 || lead > 0xF4 || pos + static_cast<std::size_t>(extra) > text.size()) return 0;
    // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three further
    // bytes. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t cp = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + static_cast<std::size_t>(i)]);
        if ((b & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Moved only once every continuation byte has been checked, so after a failure decoding
    // resumes right behind the lead.
    pos += static_cast<std::size_t>(extra);
    return cp;
}

// Built once: every comparison of a lookup with a stored name folds both.
const std::array<char, 256>& foldedBytes() {
    static const std::array<char, 256> table = [] {
        std::array<char, 256> t{};
        for (unsigned b = 0; b < 256; ++b)
            t[b] = static_cast<char>(codepage::fileNameUpper(static_cast<unsigned char>(b)));
        return t;
    }();
    return table;
}

char keyByte(unsigned char byte) {
    return byte == '\\' ? '/' : static_cast<char>(byte);
}

} // namespace

char foldedKeyByte(char keyByte) {
    // char may be signed; without the cast, bytes from 0x80 up could index in front of the table.
    return foldedBytes()[static_cast<unsigned char>(keyByte)];
}

std::string storedNameKey(std::string_view raw, bool utf8) {
    std::string key;
    appendStoredNameKey(key, raw, utf8);
    return key;
}

void appendStoredNameKey(std::string& key, std::string_view raw, bool utf8) {
    // Most names are ASCII throughout: copied in one piece, only "\" turned into "/".
    std::size_t ascii = 0;
    while (ascii < raw.size() && static_cast<unsigned char>(raw[ascii]) < 0x80)
        ++ascii;
    const std::size_t start = key.size();
    key.append(raw.substr(0, ascii));
    // Starts at `start` because `key` may already hold many names, as the directory's shared
    // buffer does; rescanning them for each new name would make the cost quadratic.
    std::replace(key.begin() + static_cast<std::ptrdiff_t>(start), key.end(), '\\', '/');
    for (std::size_t pos = ascii; pos < raw.size();) {
        const auto byte = static_cast<unsigned char>(raw[pos]);
        if (byte < 0x80) {
            key += keyByte(byte);
            ++pos;
            continue;
        }
        // 0x82 in code page 437 is table entry 2, U+00E9, and becomes byte 0xE9. nextUtf8 moves
        // `pos` itself, so only the table branch steps on below.
        const char32_t cp = utf8 ? nextUtf8(raw, pos) : kCp437High[byte - 0x80];
        if (!utf8) ++pos;
        const unsigned char b = cp ? cp1252Of(cp) : 0;
        key += b ? keyByte(b) : '\0';
    }
}

bool looksLikeUtf8(std::string_view raw) {
    bool beyondAscii = false;
    for (std::size_t pos = 0; pos < raw.size();) {
        const auto byte = static_cast<unsigned char>(raw[pos]);
        // ASCII must be skipped before decoding: a NUL byte would decode to 0 and be taken for
        // malformed.
        if (byte < 0x80) {
            ++pos;
            continue;
        }
        beyondAscii = true;
        if (nextUtf8(raw, pos) == 0) return false;
    }
    // False for pure ASCII does no harm, since appendStoredNameKey treats such names alike in both
    // encodings.
    return beyondAscii;
}

std::string lookupKey(std::string_view lookup) {
    std::string key(lookup.size(), '\0');
    for (std::size_t i = 0; i < lookup.size(); ++i)
        key[i] = keyByte(static_cast<unsigned char>(lookup[i]));
    return key;
}

} // namespace from
