// The platform list is set only while the application object is made, so applications the
// shell later starts for a template see the environment the program was given.
#include "app/display_opening.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace display {
namespace {

constexpr const char* kPlatformVariable = "QT_QPA_PLATFORM";

struct Held {
    QtMsgType type;
    QByteArray category;
    QString message;
};

std::vector<Held> g_held;
QtMessageHandler g_previous = nullptr;
bool g_platformChosenByUser = false;

std::string shown(const char* variable) {
    const QByteArray value = qgetenv(variable);
    return value.isEmpty() ? std::string(variable) + " unset"
                           : std::string(variable) + "=\"" + value.toStdString() + "\"";
}

std::string failureLine() {
    if (g_platformChosenByUser)
        return "start: cannot open a window with " + shown(kPlatformVariable) + "\n";
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return "start: no display to open a window on: DISPLAY and WAYLAND_DISPLAY are unset\n";
    return "start: cannot open a window on the display (" + shown("DISPLAY") + ", " +
           shown("WAYLAND_DISPLAY") + ")\n";
}

// Qt ends the process after a fatal message; the program ends it first, with its own line.
void holdOrEnd(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        std::fputs(failureLine().c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    g_held.push_back({type, QByteArray(context.category), message});
}

} // namespace

Opening::Opening() {
    g_platformChosenByUser = !qEnvironmentVariableIsEmpty(kPlatformVariable);
    // Without WAYLAND_DISPLAY the Wayland client library would only add its own complaint.
    if (!g_platformChosenByUser)
        qputenv(kPlatformVariable,
                qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "xcb;wayland");
    g_previous = qInstallMessageHandler(holdOrEnd);
}

Opening::~Opening() {
    opened();
}

void Opening::opened() {
    if (m_open) return;
    m_open = true;
    qInstallMessageHandler(g_previous);
    if (!g_platformChosenByUser) qunsetenv(kPlatformVariable);
    for (const Held& held : g_held) {
        // Trying X11 first is the program's choice; its failure on a Wayland-only desktop is not
        // news to the user.
        if (!g_platformChosenByUser && held.category.startsWith("qt.qpa")) continue;
        const QMessageLogContext context(nullptr, 0, nullptr, held.category.constData());
        qt_message_output(held.type, context, held.message);
    }
    g_held.clear();
}

} // namespace display
