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
    if (name.startsWith(u"Wingdings", Qt::CaseInsensitive)) return SymbolSet::Wingdings;
    if (name.compare(u"Symbol", Qt::CaseInsensitive) == 0 || charset == 2) return SymbolSet::Symbol;
    return SymbolSet::None;
}

char32_t symbolToUnicode(SymbolSet set, unsigned char byte) {
    // The characters writers use for bullets and in running text; the rest of a symbol font
    // is drawn by the font itself where the system has it.
    static constexpr std::array<std::pair<unsigned char, char32_t>, 30> symbol{{
        {0xB7, U'\u2022'}, {0xA7, U'\u2663'}, {0xA8, U'\u2666'}, {0xA9, U'\u2665'},
        {0xAA, U'\u2660'}, {0xAB, U'\u2194'}, {0xAC, U'\u2190'}, {0xAD, U'\u2191'},
        {0xAE, U'\u2192'}, {0xAF, U'\u2193'}, {0xB0, U'\u00B0'}, {0xB1, U'\u00B1'},
        {0xB4, U'\u00D7'}, {0xB8, U'\u00F7'}, {0xB9, U'\u2260'}, {0xBA, U'\u2261'},
        {0xBB, U'\u2248'}, {0xA3, U'\u2264'}, {0xB3, U'\u2265'}, {0xA5, U'\u221E'},
        {0xBC, U'\u2026'}, {0xD6, U'\u221A'}, {0xE5, U'\u2211'}, {0xD5, U'\u220F'},
        {0xF2, U'\u222B'}, {0xB6, U'\u2202'}, {0xA0, U'\u20AC'}, {0xE2, U'\u00AE'},
        {0xE3, U'\u00A9'}, {0xE4, U'\u2122'},
    }};
    static constexpr std::array<std::pair<unsigned char, char32_t>, 13> wingdings{{
        {0x6C, U'\u25CF'},
        {0x6E, U'\u25A0'},
        {0x71, U'\u2751'},
        {0x75, U'\u25C6'},
        {0x76, U'\u2756'},
        {0xA7, U'\u25AA'},
        {0xA8, U'\u25FB'},
        {0xD8, U'\u27A2'},
        {0xFC, U'\u2714'},
        {0xFB, U'\u2718'},
        {0x4A, U'\u263A'},
        {0x4C, U'\u2639'},
        {0x46, U'\u261E'},
    }};
    if (set == SymbolSet::Wingdings) {
        for (const auto& [b, c] : wingdings)
            if (b == byte) return c;
        return 0;
    }
    if (set != SymbolSet::Symbol) return 0;
    for (const auto& [b, c] : symbol)
        if (b == byte) return c;
    // The Greek alphabet lies on the Latin letters, in the order of the Latin names.
    static constexpr char16_t greekUpper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
    static constexpr char16_t greekLower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
    if (byte >= 'A' && byte <= 'Z') return greekUpper[byte - 'A'];
    if (byte >= 'a' && byte <= 'z') return greekLower[byte - 'a'];
    return 0;
}

QString TextDecoder::decode(std::string_view bytes, int codePage) {
    QStringDecoder* decoder = codePage == westernCodePage ? nullptr : decoderFor(codePage);
    if (!decoder) return decode1252(bytes);
    QString out =
        decoder->decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    out.removeIf([](QChar c) { return !keepChar(c.unicode()); });
    return out;
}

QStringDecoder* TextDecoder::decoderFor(int codePage) {
    auto found = m_decoders.find(codePage);
    if (found == m_decoders.end()) {
        auto decoder = std::make_unique<QStringDecoder>(decoderName(codePage).c_str(),
                                                        QStringDecoder::Flag::Stateless);
        if (!decoder->isValid()) decoder.reset();
        found = m_decoders.emplace(codePage, std::move(decoder)).first;
    }
    return found->second.get();
}

} // namespace rtf
