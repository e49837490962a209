// The report for people who prepare media.
#pragma once

#include <ostream>

#include "check/medium_report.h"

namespace check {

/// Writes the findings grouped by part of the medium, each group with its counts, then (unless
/// `brief`) every template entry with where it would be opened from, and the verdict last.
/// UTF-8.
void writeTextReport(const MediumReport& report, bool brief, std::ostream& out);

} // namespace check
