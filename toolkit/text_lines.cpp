// Text lines.
#include "toolkit/text_lines.h"

namespace textlines {

// Collects the views forEach yields into a vector; the callback's constant true keeps the walk
// going.
std::vector<std::string_view> split(std::string_view text) {
    std::vector<std::string_view> lines;
    forEach(text, [&](std::string_view line) {
        lines.push_back(line);
        return true;
    });
    return lines;
}

} // namespace textlines
