// The report for scripts.
#pragma once

#include <ostream>

#include "check/medium_report.h"

namespace check {

/// Writes the whole report as one JSON object (UTF-8): folders, verdict, counts, options,
/// tips, every finding and every template entry.
void writeJsonReport(const MediumReport& report, std::ostream& out);

} // namespace check
