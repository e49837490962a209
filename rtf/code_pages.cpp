// Code pages for RTF text: charset numbers, the system's decoders, symbol-font tables.
#include "rtf/code_pages.h"

#include "platform/codepage.h"

#include <QByteArray>
#include <array>
#include <string>
#include <utility>

namespace rtf {

namespace {

// Turns 8-bit RTF text into Unicode along two paths. Ordinary text takes its code page from
// codePageForCharset and goes through TextDecoder, which keeps the decoders it has created and
// falls back to 1252 when a page has none. Text in a symbol font is classed by symbolSetFor, or by
// bulletSymbolSet when no font is named, and mapped one byte at a time by symbolToUnicode, where 0
// means no counterpart. The decoder map is the only state that changes; the free functions depend
// on their arguments alone.
constexpr int westernCodePage = 1252;

bool keepChar(char16_t c) {
    return c >= 0x20 || c == u'\t';
}

// Needs no QStringDecoder, so it also serves as the fallback when decoderFor returns null.
QString decode1252(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        const char32_t c = codepage::toUnicode(static_cast<unsigned char>(byte));
        if (keepChar(static_cast<char16_t>(c))) out.append(QChar(static_cast<char16_t>(c)));
    }
    return out;
}

// Builds the name QStringDecoder is asked for. Pages without a name of their own become "windows-"
// plus the number, so 1251 gives "windows-1251"; a name the system does not know is caught by
// isValid() in decoderFor.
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

// Charset 204 gives 1251, for example. Charsets missing from the table, such as -1 (none given)
// and 2 (symbol fonts), get the document's page.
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
    // Tested before the charset, because a Wingdings font may also carry charset 2 and would
    // otherwise be read with the Symbol table. The prefix match takes in longer names that begin
    // with Wingdings, while Symbol must match as a whole name.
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

// Returns 0 for bytes the font leaves empty: those below 0x20, 0x7F to 0x9F, 0xFF, and 0xF0, whose
// table entry is 0.
char32_t symbolFontChar(unsigned char byte) {
    // The Greek alphabet lies on the Latin letters, in the order of the Latin names.
    static constexpr char16_t greekUpper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    static constexpr char16_t greekLower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
    // The letter's distance from 'A' is the index: 'C' gives 2, the capital chi. Both strings must
    // keep exactly 26 letters in this order.
    if (byte >= 'A' && byte <= 'Z') return greekUpper[byte - 'A'];
    if (byte >= 'a' && byte <= 'z') return greekLower[byte - 'a'];
    // These positions hold mathematical signs instead of the ASCII character, so they must be
    // picked out before the ASCII range below returns the byte itself: 0x22 is the "for all" sign,
    // not a quotation mark.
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
    // The last index is 0xFE - 0xA0 = 94, the end of the 95 entries. Byte 0xB7 gives index 23, the
    // round bullet U+2022.
    if (byte >= 0xA0 && byte <= 0xFE) return kSymbolHigh[byte - 0xA0];
    return 0;
}

// What the Wingdings font draws at 0x20..0xFF; 0 where Unicode has no such character.
constexpr char32_t kWingdings[224] = {
    0x0020,  0x270F,  0x2702,  0x2701,  0x1F453, 0x1F514, 0x1F4D6, 0,       0x260E,  0x2706,
    0x2709,  0,       0x1F4EA, 0x1F4EB, 0x1F4EC, 0x1F4ED, 0x1F4C1, 0x1F4C2, 0x1F4C4, 0,
    0,       0,       0x231B,  0x2328,  0,       0,       0x1F4BB, 0,       0x1F4BE, 0,
    0x2707,  0x270D,  0,       0x270C,  0x1F44C, 0x1F44D, 0x1F44E, 0x261C,  0x261E,  0x261D,
    0x261F,  0x270B,  0x263A,  0x1F610, 0x2639,  0x1F4A3, 0x2620,  0x2690,  0x1F6A9, 0x2708,
    0x263C,  0x1F4A7, 0x2744,  0,       0x271E,  0,       0x2720,  0x2721,  0x262A,  0x262F,
    0x0950,  0x2638,  0x2648,  0x2649,  0x264A,  0x264B,  0x264C,  0x264D,  0x264E,  0x264F,
    0x2650,  0x2651,  0x2652,  0x2653,  0x0026,  0x0026,  0x25CF,  0x274D,  0x25A0,  0x25A1,
    0,       0x2751,  0x2752,  0x2B27,  0x29EB,  0x25C6,  0x2756,  0x2B25,  0x2327,  0x2353,
    0x2318,  0x2740,  0x273F,  0x275D,  0x275E,  0x25AF,  0x24EA,  0x2460,  0x2461,  0x2462,
    0x2463,  0x2464,  0x2465,  0x2466,  0x2467,  0x2468,  0x2469,  0x24FF,  0x2776,  0x2777,
    0x2778,  0x2779,  0x277A,  0x277B,  0x277C,  0x277D,  0x277E,  0x277F,  0,       0,
    0,       0,       0,       0,       0,       0,       0x00B7,  0x2022,  0x25AA,  0x25CB,
    0x2B55,  0,       0x25C9,  0x25CE,  0,       0x25AA,  0x25FB,  0,       0x2726,  0x2605,
    0x2736,  0x2734,  0x2739,  0x2735,  0,       0x2316,  0x27E1,  0x2311,  0,       0x272A,
    0x2730,  0x1F550, 0x1F551, 0x1F552, 0x1F553, 0x1F554, 0x1F555, 0x1F556, 0x1F557, 0x1F558,
    0x1F559, 0x1F55A, 0x1F55B, 0,       0,       0,       0,       0,       0,       0,
    0,       0,       0,       0,       0,       0,       0,       0,       0,       0,
    0,       0x232B,  0x2326,  0,       0x27A2,  0,       0,       0,       0x27B2,  0,
    0,       0,       0,       0,       0,       0,       0,       0,       0,       0,
    0x2794,  0,       0,       0,       0,       0,       0,       0x21E6,  0x21E8,  0x21E7,
    0x21E9,  0x2B04,  0x21F3,  0x2B00,  0x2B01,  0x2B03,  0x2B02,  0x25AD,  0x25AB,  0x2717,
    0x2713,  0x2612,  0x2611,  0,
};

} // namespace

SymbolSet bulletSymbolSet(unsigned char byte) {
    // In the Wingdings table 0xB7 is a clock face (index 151, U+1F550), so a plain round bullet
    // has to be looked up in Symbol.
    return byte == 0xB7 ? SymbolSet::Symbol : SymbolSet::Wingdings;
}

char32_t symbolToUnicode(SymbolSet set, unsigned char byte) {
    if (set == SymbolSet::Symbol) return symbolFontChar(byte);
    // The table starts at 0x20, so smaller bytes must be kept out or the index would be negative.
    // Byte 0xFC gives index 220, the check mark U+2713.
    if (set == SymbolSet::Wingdings) return byte >= 0x20 ? kWingdings[byte - 0x20] : 0;
    return 0;
}

QString TextDecoder::decode(std::string_view bytes, int codePage) {
    // Two cases end in decode1252: page 1252 itself, which never enters the decoder map, and pages
    // for which decoderFor has no decoder.
    QStringDecoder* decoder = codePage == westernCodePage ? nullptr : decoderFor(codePage);
    if (!decoder) return decode1252(bytes);
    QString out =
        decoder->decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    // Filters after decoding, on UTF-16 units. Surrogates lie far above 0x20, so pairs stay whole.
    out.removeIf([](QChar c) { return !keepChar(c.unicode()); });
    return out;
}

// Creates a decoder on first use of a page. The map keeps ownership, so callers must not delete
// the pointer; it stays valid as long as the TextDecoder, since entries are not removed.
QStringDecoder* TextDecoder::decoderFor(int codePage) {
    auto found = m_decoders.find(codePage);
    if (found == m_decoders.end()) {
        // Stateless, because one decoder serves many separate runs of text: half a multi-byte
        // character at the end of one call must not join the first byte of the next.
        auto decoder = std::make_unique<QStringDecoder>(decoderName(codePage).c_str(),
                                                        QStringDecoder::Flag::Stateless);
        // A null entry is stored as well, so an unsupported page is looked up in the system only
        // once.
        if (!decoder->isValid()) decoder.reset();
        found = m_decoders.emplace(codePage, std::move(decoder)).first;
    }
    return found->second.get();
}

} // namespace rtf
