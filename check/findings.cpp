// Names of severities and groups as the reports print them.
#include "check/findings.h"

namespace check {

// Turns severities and groups into the fixed lower-case words that reports print. The switches
// cover each enumerator and have no default; the empty string after them is reached only by a
// value outside the enumeration.
const char* severityName(Severity severity) {
    switch (severity) {
    case Severity::Note:
        return "note";
    case Severity::Warning:
        return "warning";
    case Severity::Error:
        return "error";
    }
    return "";
}

const char* groupName(Group group) {
    switch (group) {
    case Group::Catalogue:
        return "catalogue";
    case Group::Tips:
        return "tips";
    case Group::Options:
        return "options";
    case Group::Templates:
        return "templates";
    case Group::Previews:
        return "previews";
    case Group::Frames:
        return "frames";
    }
    return "";
}

} // namespace check
