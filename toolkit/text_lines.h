// Whole files cut into text lines, as the toolkit's string lists load them.
#pragma once

#include <string_view>
#include <vector>

namespace textlines {

/// Cuts `text` into lines: a line ends at CR, LF or a CR LF pair; a NUL ends the text; the last
/// line counts without an end; an end at the very end adds no empty line. The views point into
/// `text`.
std::vector<std::string_view> split(std::string_view text);

/// Calls `line(view)` for each line of `text` in order, cut as `split` cuts, without building a
/// list. Returns early when `line` returns false.
template <class LineFn> void forEach(std::string_view text, LineFn&& line) {
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        if (!line(text.substr(start, end - start))) return;
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

} // namespace textlines
