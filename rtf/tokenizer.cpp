// RTF lexer: control words with their parameters and delimiters, hex bytes, text runs.
#include "rtf/tokenizer.h"

#include <climits>

namespace rtf {

namespace {

constexpr std::size_t maxWordLetters = 32;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// Each pass returns a token or steps over one line end. Text tokens are views into the source
// bytes, which must outlive them.
Token Tokenizer::next() {
    while (m_pos < m_bytes.size()) {
        const char c = m_bytes[m_pos];
        if (c == '{') {
            ++m_pos;
            return {Token::Kind::GroupStart, {}, 0, false, 0};
        }
        if (c == '}') {
            ++m_pos;
            return {Token::Kind::GroupEnd, {}, 0, false, 0};
        }
        if (c == '\\') {
            ++m_pos;
            return afterBackslash();
        }
        // Bare line ends are not text. Skipping them also swallows the LF after a backslash and
        // CR, so an escaped CR LF makes one paragraph.
        if (c == '\r' || c == '\n') {
            ++m_pos;
            continue;
        }
        // `c` is no delimiter here, so the run holds at least one byte and the position always
        // advances.
        const std::size_t start = m_pos;
        while (m_pos < m_bytes.size()) {
            const char d = m_bytes[m_pos];
            if (d == '{' || d == '}' || d == '\\' || d == '\r' || d == '\n') break;
            ++m_pos;
        }
        return {Token::Kind::Text, m_bytes.substr(start, m_pos - start), 0, false, 0};
    }
    return {};
}

Token Tokenizer::afterBackslash() {
    if (m_pos >= m_bytes.size()) return {};
    const char c = m_bytes[m_pos];
    if (isLetter(c)) return controlWord();
    ++m_pos;
    if (c == '\'') {
        // A digit past the end counts as invalid. For "\'e4" the result is 14 * 16 + 4 = 228; for
        // "\'4g" the position stays on the "4".
        const int high = m_pos < m_bytes.size() ? hexValue(m_bytes[m_pos]) : -1;
        const int low = m_pos + 1 < m_bytes.size() ? hexValue(m_bytes[m_pos + 1]) : -1;
        // A broken escape is dropped; the bytes after it are read as ordinary text.
        if (high < 0 || low < 0) return {Token::Kind::Text, {}, 0, false, 0};
        m_pos += 2;
        return {Token::Kind::HexByte, {}, 0, false, static_cast<unsigned char>(high * 16 + low)};
    }
    // A backslash before a line end is a paragraph mark.
    if (c == '\r' || c == '\n') return {Token::Kind::Word, "par", 0, false, 0};
    return {Token::Kind::Symbol, {}, 0, false, static_cast<unsigned char>(c)};
}

Token Tokenizer::controlWord() {
    const std::size_t start = m_pos;
    while (m_pos < m_bytes.size() && isLetter(m_bytes[m_pos]))
        ++m_pos;
    Token token{Token::Kind::Word, m_bytes.substr(start, m_pos - start), 0, false, 0};
    // The whole word has already been consumed, so letters beyond the limit do not turn up as
    // text.
    if (token.text.size() > maxWordLetters) token.text = token.text.substr(0, maxWordLetters);

    bool negative = false;
    // A minus belongs to the parameter only when a digit follows; "\li-x" gives the word "li"
    // without a parameter and then the text "-x".
    if (m_pos + 1 < m_bytes.size() && m_bytes[m_pos] == '-' && isDigit(m_bytes[m_pos + 1])) {
        negative = true;
        ++m_pos;
    }
    long long value = 0;
    while (m_pos < m_bytes.size() && isDigit(m_bytes[m_pos])) {
        token.hasParam = true;
        // Growth stops once the value passes INT_MAX, so long long cannot overflow, while the
        // remaining digits are still consumed. 99999999999 ends as 2147483647, and with a minus as
        // -2147483647, which can be negated safely as an int.
        if (value <= INT_MAX) value = value * 10 + (m_bytes[m_pos] - '0');
        ++m_pos;
    }
    if (value > INT_MAX) value = INT_MAX;
    token.param = static_cast<int>(negative ? -value : value);
    // One space ends the control word and is part of it; a second one is text.
    if (m_pos < m_bytes.size() && m_bytes[m_pos] == ' ') ++m_pos;
    return token;
}

std::string_view Tokenizer::takeBinary(long long count) {
    if (count <= 0) return {};
    // The position never passes the end, so this difference cannot wrap. `count` is positive by
    // now, which makes the unsigned comparison below sound.
    const std::size_t left = m_bytes.size() - m_pos;
    const std::size_t take =
        static_cast<unsigned long long>(count) < left ? static_cast<std::size_t>(count) : left;
    const std::string_view data = m_bytes.substr(m_pos, take);
    m_pos += take;
    return data;
}

// The brace or backslash is left unread, so the next call to next() still reports it and group
// nesting can be followed.
void Tokenizer::skipToMarkup() {
    while (m_pos < m_bytes.size()) {
        const char c = m_bytes[m_pos];
        if (c == '{' || c == '}' || c == '\\') return;
        ++m_pos;
    }
}

} // namespace rtf
