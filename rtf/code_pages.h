// Windows code pages of RTF text: charset numbers, byte decoding, symbol-font characters.
#pragma once

#include <QString>
#include <QStringDecoder>
#include <map>
#include <memory>
#include <string_view>

namespace rtf {

/// The code page of a font's `\fcharset`; `documentCodePage` for the default charset and for
/// charsets without a code page of their own.
int codePageForCharset(int charset, int documentCodePage);

/// Fonts whose glyphs stand in for characters of their own (bullets, arrows, Greek letters).
enum class SymbolSet { None, Symbol, Wingdings };

/// The symbol set a font name or charset implies.
SymbolSet symbolSetFor(std::string_view fontName, int charset);

/// The Unicode character a symbol font draws for `byte`; 0 when the byte has no known
/// counterpart.
char32_t symbolToUnicode(SymbolSet set, unsigned char byte);

/// The symbol font a list bullet `byte` (from the private-use range U+F0xx) was drawn with when
/// nothing names its font: word processors take their bullets from Wingdings (▪ ➢ ✓ ❖), all but
/// the round one, 0xB7, which is Symbol's.
SymbolSet bulletSymbolSet(unsigned char byte);

/// Decodes 8-bit text in a Windows code page, multi-byte ones included. Control characters
/// other than the tab are dropped: they have no place in displayed text.
class TextDecoder {
public:
    /// `bytes` in `codePage`; code pages the system cannot decode are read as 1252.
    QString decode(std::string_view bytes, int codePage);

private:
    QStringDecoder* decoderFor(int codePage);

    std::map<int, std::unique_ptr<QStringDecoder>> m_decoders;
};

} // namespace rtf
