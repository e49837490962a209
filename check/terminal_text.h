// Text for a terminal: what a medium holds is shown, never obeyed as a terminal command.
#pragma once

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace check {

/// `utf8` with every control character but line feed and tab written visibly: C0 controls and
/// DEL as `\xNN`, C1 controls as `\u00NN`, and each byte that is not part of valid UTF-8 as
/// `\xNN`. A name on a medium cannot then move the cursor, ring the bell or retitle the window.
std::string terminalText(std::string_view utf8);

/// A stream that writes terminalText() of everything put into it to `target`, line by line.
class TerminalStream : public std::ostream {
public:
    explicit TerminalStream(std::ostream& target);
    ~TerminalStream() override;

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(std::ostream& target) : m_target(target) {}
        void flushLine();

    protected:
        int_type overflow(int_type c) override;
        std::streamsize xsputn(const char* s, std::streamsize n) override;
        int sync() override;

    private:
        std::ostream& m_target;
        std::string m_line;
    };
    Buffer m_buffer;
};

} // namespace check
