// The options as the window applies them, and the lines of start.inf that do something else
// than their author meant.
#pragma once

#include <string_view>

#include "check/medium_report.h"

namespace check {

/// Applies the options `text` with the window's own code and returns what they set.
AppliedOptions applyOptionsOf(std::string_view text);

/// Reads "start.inf" from the current folder, applies it as the window does into
/// report.options and records its faults by line. Returns false when it cannot be read.
bool checkOptions(MediumReport& report);

} // namespace check
