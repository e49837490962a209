// "[#####.....] 12/240 Vorschauen": one line, rewritten after a carriage return.
#include "check/make/progress_bar.h"

#include <string>

namespace make {

// Writes the count of previews to the stream, as a line of its own or behind a bar.
void ProgressBar::show(std::size_t done, std::size_t total) {
    const std::string count = std::to_string(done) + "/" + std::to_string(total) + " Vorschauen";
    if (!m_terminal) {
        m_out << count << '\n' << std::flush;
        return;
    }
    constexpr std::size_t kWidth = 30;
    // Rounds down: 12 of 240 gives 12 * 30 / 240 = 1 mark. `done` must not exceed `total`, or
    // kWidth - filled would wrap.
    const std::size_t filled = total == 0 ? kWidth : done * kWidth / total;
    m_out << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] " << count
          << (done == total ? "\n" : "") << std::flush;
}

} // namespace make
