// Cuts RTF bytes into groups, control words, control symbols, hex bytes and text runs.
#pragma once

#include <cstddef>
#include <string_view>

namespace rtf {

/// One lexical unit of an RTF stream.
struct Token {
    enum class Kind { End, GroupStart, GroupEnd, Word, Symbol, HexByte, Text };
    Kind kind = Kind::End;
    /// Word: the letters of the control word (at most 32). Text: the bytes of the run, which
    /// never holds a brace, a backslash, a CR or an LF.
    std::string_view text;
    /// Word: the numeric parameter when `hasParam` (clamped to the int range).
    int param = 0;
    bool hasParam = false;
    /// Symbol: the character after the backslash. HexByte: the byte value.
    unsigned char byte = 0;
};

/// Reads tokens from a byte range it does not own. Never reads past the end, whatever the bytes.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view bytes) : m_bytes(bytes) {}

    /// The next token; Kind::End at the end of the bytes.
    Token next();

    /// Takes up to `count` raw bytes, as `\bin` asks; fewer when the stream ends first.
    std::string_view takeBinary(long long count);

    /// Skips ahead to the next brace or backslash, for groups whose content is not wanted.
    void skipToMarkup();

    std::size_t position() const { return m_pos; }

private:
    Token controlWord();
    Token afterBackslash();

    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

} // namespace rtf
