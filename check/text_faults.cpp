// Byte-order mark and NUL detection for the start-up files.
#include "check/text_faults.h"

#include <string>

#include "toolkit/text_lines.h"

namespace check {

bool startsWithByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF");
}

int lineOfFirstNul(std::string_view text) {
    const auto nul = text.find('\0');
    if (nul == std::string_view::npos) return 0;
    // A stand-in character keeps the line the NUL stands on, even right after a line end.
    const std::string before = std::string(text.substr(0, nul)) + "x";
    return static_cast<int>(textlines::split(before).size());
}

} // namespace check
