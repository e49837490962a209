// Verdict and exit status.
#include "check/verdict.h"

#include "check/report_words.h"

namespace check {

// Exit status, script word and closing sentence all come from the report's error and warning
// counts, with errors tested first. `strict` affects the exit status alone: three warnings without
// errors give 1 when strict and 0 otherwise, while the name is "warnings" either way.
int exitStatus(const MediumReport& report, bool strict) {
    if (report.count(Severity::Error) > 0) return 2;
    if (strict && report.count(Severity::Warning) > 0) return 1;
    return 0;
}

const char* verdictName(const MediumReport& report) {
    if (report.count(Severity::Error) > 0) return "errors";
    if (report.count(Severity::Warning) > 0) return "warnings";
    return "sound";
}

std::string verdictLine(const MediumReport& report) {
    const std::size_t errors = report.count(Severity::Error);
    const std::size_t warnings = report.count(Severity::Warning);
    const std::string counts =
        counted(errors, "error", "errors") + ", " + counted(warnings, "warning", "warnings");
    // Errors decide the wording, but the warnings are still counted in the line.
    if (errors > 0) return "Verdict: " + counts + ": users will meet these faults.";
    if (warnings > 0)
        return "Verdict: " + counts + ": the medium works, but shows less than meant.";
    return "Verdict: sound: no errors, no warnings.";
}

} // namespace check
