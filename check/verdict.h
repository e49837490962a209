// The verdict over a medium report and the exit status that carries it.
#pragma once

#include <string>

#include "check/medium_report.h"

namespace check {

/// 2 with errors; 1 with warnings when `strict`; 0 otherwise (the medium is sound).
int exitStatus(const MediumReport& report, bool strict);

/// "sound", "warnings" or "errors", for scripts.
const char* verdictName(const MediumReport& report);

/// One line for people, e.g. "2 errors, 5 warnings: users will meet these faults".
std::string verdictLine(const MediumReport& report);

} // namespace check
