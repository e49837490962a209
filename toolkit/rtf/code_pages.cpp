// Code pages for RTF text: charset numbers, the system's decoders, symbol-font tables.
#include "toolkit/rtf/code_pages.h"

#include "platform/codepage.h"

#include <QByteArray>
#include <array>
#include <string>
#include <utility>

namespace rtf {

namespace {

constexpr int westernCodePage = 1252;

// Drops control characters other than the tab, line breaks included; both decoding paths filter
// through it.
bool keepChar(char16_t c) {
    return c >= 0x20 || c == u'\t';
}

QString decode1252(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        const char32_t c = codepage::toUnicode(static_cast<unsigned char>(byte));
        if (keepChar(static_cast<char16_t>(c))) out.append(QChar(static_cast<char16_t>(c)));
    }
    return out;
}

// Gives the name under which QStringDecoder is asked for a code page. Pages without a case of
// their own follow the pattern of the default, such as 1251 to "windows-1251". A name the system
// does not know is no error: decoderFor then yields null and decode falls back to 1252.
std::string decoderName(int codePage) {
    switch (codePage) {
    case 437:
    case 850:
    case 852:
    case 866:
        return "IBM" + std::to_string(codePage);
    case 10000:
        return "macintosh";
    case 932:
        return "Shift_JIS";
    case 936:
        return "GBK";
    case 949:
        return "windows-949";
    case 950:
        return "Big5";
    default:
        return "windows-" + std::to_string(codePage);
    }
}

} // namespace

// A charset missing from the table, such as 2, takes the document's code page; symbol fonts are
// told apart by symbolSetFor instead.
int codePageForCharset(int charset, int documentCodePage) {
    static constexpr std::array<std::pair<int, int>, 18> table{{
        {0, 1252},
        {77, 10000},
        {128, 932},
        {129, 949},
        {134, 936},
        {136, 950},
        {161, 1253},
        {162, 1254},
        {163, 1258},
        {177, 1255},
        {178, 1256},
        {186, 1257},
        {204, 1251},
        {222, 874},
        {238, 1250},
        {254, 437},
        {255, 850},
        {130, 1361},
    }};
    for (const auto& [set, page] : table)
        if (set == charset) return page;
    return documentCodePage;
}

SymbolSet symbolSetFor(std::string_view fontName, int charset) {
    const QString name =
        QString::fromLatin1(fontName.data(), static_cast<qsizetype>(fontName.size()));
    // Asked before the charset, because a Wingdings font marked with charset 2 would otherwise be
    // taken for Symbol. The prefix match also takes names such as "Wingdings 2", while "Symbol"
    // must match in full; case is ignored in both.
    if (name.startsWith(u"Wingdings", Qt::CaseInsensitive)) return SymbolSet::Wingdings;
    if (name.compare(u"Symbol", Qt::CaseInsensitive) == 0 || charset == 2) return SymbolSet::Symbol;
    return SymbolSet::None;
}

namespace {

// What the Symbol font draws at 0xA0..0xFE; 0 where it draws nothing. 0xA0 is the euro sign
// its Windows version added.
constexpr char16_t kSymbolHigh[95] = {
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194,
    0x2190, 0x2191, 0x2192, 0x2193, 0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5, 0x2135, 0x2111, 0x211C, 0x2118,
    0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4,
    0x21D0, 0x21D1, 0x21D2, 0x21D3, 0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C,
    0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA, 0,      0x232A, 0x222B, 0x2320,
    0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD};

// Returns 0 for bytes without a character: those below 0x20, 0x7F to 0x9F, 0xFF and the gap in
// kSymbolHigh.
char32_t symbolFontChar(unsigned char byte) {
    // The Greek alphabet lies on the Latin letters, in the order of the Latin names.
    static constexpr char16_t greekUpper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    // Both strings need exactly 26 characters, one for each Latin letter, as the letter's distance
    // from "a" is the index: "c" is 2 and gives chi.
    static constexpr char16_t greekLower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
    if (byte >= 'A' && byte <= 'Z') return greekUpper[byte - 'A'];
    if (byte >= 'a' && byte <= 'z') return greekLower[byte - 'a'];
    // These codes differ from ASCII and must be settled before the range test below, which would
    // return them unchanged.
    switch (byte) {
    case 0x22:
        return U'\u2200';
    case 0x24:
        return U'\u2203';
    case 0x27:
        return U'\u220B';
    case 0x2A:
        return U'\u2217';
    case 0x2D:
        return U'\u2212';
    case 0x40:
        return U'\u2245';
    case 0x5C:
        return U'\u2234';
    case 0x5E:
        return U'\u22A5';
    case 0x60:
        return U'\u203E';
    case 0x7E:
        return U'\u223C';
    default:
        break;
    }
    if (byte >= 0x20 && byte < 0x7F) return byte; // digits and punctuation as in ASCII
    // The table starts at 0xA0, so 0xB1 reads entry 17, the plus-minus sign. Its 95 entries cover
    // exactly this range.
    if (byte >= 0xA0 && byte <= 0xFE) return kSymbolHigh[byte - 0xA0];
    return 0;
}

// The Wingdings characters writers use as bullets, check marks, hands, digits and arrows; the
// rest is drawn by the font itself where the system has it.
char32_t wingdingsChar(unsigned char byte) {
    static constexpr std::array<std::pair<unsigned char, char32_t>, 40> known{{
        {0x22, U'\u2702'}, {0x28, U'\u260E'}, {0x2A, U'\u2709'}, {0x36, U'\u231B'},
        {0x37, U'\u2328'}, {0x3F, U'\u270D'}, {0x41, U'\u270C'}, {0x45, U'\u261C'},
        {0x46, U'\u261E'}, {0x47, U'\u261D'}, {0x48, U'\u261F'}, {0x4A, U'\u263A'},
        {0x4C, U'\u2639'}, {0x4E, U'\u2620'}, {0x51, U'\u2708'}, {0x52, U'\u263C'},
        {0x54, U'\u2744'}, {0x6C, U'\u25CF'}, {0x6D, U'\u274D'}, {0x6E, U'\u25A0'},
        {0x6F, U'\u25A1'}, {0x71, U'\u2751'}, {0x72, U'\u2752'}, {0x75, U'\u25C6'},
        {0x76, U'\u2756'}, {0x9E, U'\u00B7'}, {0x9F, U'\u2022'}, {0xA1, U'\u25CB'},
        {0xA4, U'\u25C9'}, {0xA5, U'\u25CE'}, {0xA7, U'\u25AA'}, {0xA8, U'\u25FB'},
        {0xAB, U'\u2605'}, {0xD8, U'\u27A2'}, {0xE8, U'\u2794'}, {0xEF, U'\u21E6'},
        {0xF0, U'\u21E8'}, {0xFB, U'\u2718'}, {0xFC, U'\u2714'}, {0xFE, U'\u2611'},
    }};
    // Circled zero stands apart from circled 1 to 10 in Unicode, so it cannot join the range
    // below.
    if (byte == 0x80) return U'\u24EA';
    // Both ranges are consecutive in Unicode as well: 0x83 is 2 past the start and gives U+2462,
    // circled 3.
    if (byte >= 0x81 && byte <= 0x8A) return U'\u2460' + (byte - 0x81); // circled 1..10
    if (byte >= 0x8C && byte <= 0x95) return U'\u2776' + (byte - 0x8C); // negative 1..10
    for (const auto& [b, c] : known)
        if (b == byte) return c;
    // 0x8B, between the two digit ranges, and other bytes not listed end here.
    return 0;
}

} // namespace

// 0 means that there is no known counterpart, or that `set` is None; callers must not take it for
// a character.
char32_t symbolToUnicode(SymbolSet set, unsigned char byte) {
    if (set == SymbolSet::Symbol) return symbolFontChar(byte);
    if (set == SymbolSet::Wingdings) return wingdingsChar(byte);
    return 0;
}

QString TextDecoder::decode(std::string_view bytes, int codePage) {
    // Page 1252 skips the system's decoders, and a page they do not offer ends in the same place,
    // so text is always decoded somehow, if perhaps with the wrong letters.
    QStringDecoder* decoder = codePage == westernCodePage ? nullptr : decoderFor(codePage);
    if (!decoder) return decode1252(bytes);
    QString out =
        decoder->decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // Filtered after decoding, on UTF-16 units, to match what decode1252 leaves out.
    out.removeIf([](QChar c) { return !keepChar(c.unicode()); });
    return out;
}

QStringDecoder* TextDecoder::decoderFor(int codePage) {
    auto found = m_decoders.find(codePage);
    if (found == m_decoders.end()) {
        // Stateless: nothing is carried from one call to the next, so the two bytes of a
        // double-byte character must arrive in the same `bytes`.
        auto decoder = std::make_unique<QStringDecoder>(decoderName(codePage).c_str(),
                                                        QStringDecoder::Flag::Stateless);
        // The null is stored too, so an unsupported page is looked up by name only once.
        if (!decoder->isValid()) decoder.reset();
        found = m_decoders.emplace(codePage, std::move(decoder)).first;
    }
    // The map keeps ownership; the pointer is for use while its entry exists.
    return found->second.get();
}

} // namespace rtf
