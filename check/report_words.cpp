// The report is English; only the window's own German text appears in it, and only quoted.
#include "check/report_words.h"

#include "toolkit/error_box.h"

namespace check {

std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

QString errorBoxSays(const QString& message) {
    return QStringLiteral("the error box says \"%1\"").arg(errorBoxText(message));
}

} // namespace check
