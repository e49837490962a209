// Progress of the previews: a bar redrawn in place on a terminal, plain lines elsewhere.
#pragma once

#include <cstddef>
#include <ostream>

namespace make {

class ProgressBar {
public:
    ProgressBar(std::ostream& out, bool terminal) : m_out(out), m_terminal(terminal) {}
    /// Shows that `done` of `total` previews are made.
    void show(std::size_t done, std::size_t total);

private:
    std::ostream& m_out;
    bool m_terminal;
};

} // namespace make
