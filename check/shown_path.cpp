// Absolute host paths for messages.
#include "check/shown_path.h"

#include "platform/host_path.h"
#include "toolkit/ansi_text.h"

namespace check {

// Turns a program path into the absolute host path for messages, or into its own text with a
// remark when resolving fails.
QString shownPath(std::string_view programPath) {
    const auto host = hostpath::resolve(programPath);
    if (!host)
        return ansi::toDisplay(programPath) + QStringLiteral(" (a drive that names nothing here)");
    return QString::fromStdString(hostpath::absolute(*host));
}

} // namespace check
