// Escaping control characters and broken UTF-8 for the text report and the dumps.
#include "check/terminal_text.h"

namespace check {
namespace {

void appendHex(std::string& out, const char* prefix, unsigned char byte) {
    static constexpr char digits[] = "0123456789ABCDEF";
    out += prefix;
    out += digits[byte >> 4];
    out += digits[byte & 0xF];
}

bool plainAscii(unsigned char byte) {
    return (byte >= 0x20 && byte < 0x7F) || byte == '\n' || byte == '\t';
}

bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at the start of `text`; 0 when there is none.
std::size_t sequenceLength(std::string_view text) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    if (lead == 0xE0) low = 0xA0;  // no overlong forms
    if (lead == 0xED) high = 0x9F; // no surrogates
    if (lead == 0xF0) low = 0x90;  // no overlong forms
    if (lead == 0xF4) high = 0x8F; // nothing beyond U+10FFFF
    if (text.size() < length || at(1) < low || at(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!continuation(at(i))) return 0;
    return length;
}

} // namespace

std::string terminalText(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            if ((byte < 0x20 && byte != '\n' && byte != '\t') || byte == 0x7F) {
                appendHex(out, "\\x", byte);
                ++i;
                continue;
            }
            // A run of plain characters goes out at once.
            std::size_t end = i + 1;
            while (end < utf8.size() && plainAscii(static_cast<unsigned char>(utf8[end])))
                ++end;
            out.append(utf8.substr(i, end - i));
            i = end;
            continue;
        }
        const std::size_t length = sequenceLength(utf8.substr(i));
        if (length == 0) {
            appendHex(out, "\\x", byte);
            ++i;
            continue;
        }
        const auto second = static_cast<unsigned char>(utf8[i + 1]);
        if (byte == 0xC2 && second < 0xA0)
            appendHex(out, "\\u00", second); // U+0080..U+009F, the C1 controls
        else
            out.append(utf8.substr(i, length));
        i += length;
    }
    return out;
}

TerminalStream::TerminalStream(std::ostream& target) : std::ostream(nullptr), m_buffer(target) {
    rdbuf(&m_buffer);
}

TerminalStream::~TerminalStream() {
    m_buffer.flushLine();
}

void TerminalStream::Buffer::flushLine() {
    if (m_line.empty()) return;
    m_target << terminalText(m_line);
    m_line.clear();
}

TerminalStream::Buffer::int_type TerminalStream::Buffer::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    m_line += ch;
    if (ch == '\n') flushLine();
    return c;
}

std::streamsize TerminalStream::Buffer::xsputn(const char* s, std::streamsize n) {
    m_line.append(s, static_cast<std::size_t>(n));
    // Whole lines go out; the rest may end inside a character that the next piece completes.
    const std::size_t end = m_line.rfind('\n');
    if (end == std::string::npos) return n;
    m_target << terminalText(std::string_view(m_line).substr(0, end + 1));
    m_line.erase(0, end + 1);
    return n;
}

int TerminalStream::Buffer::sync() {
    flushLine();
    m_target.flush();
    return 0;
}

} // namespace check
