// The toolkit's error box and the guard that every handler that can fail runs in.
#pragma once

#include <QString>
#include <utility>

/// The message as the error box shows it: a full stop is appended only when the last
/// character's code is above that of the full stop.
QString errorBoxText(const QString& message);

/// Shows the error box: caption the application title, error icon, OK.
void showErrorBox(const QString& message);

/// Shows the exception being handled in the error box. Call only from a catch block.
void reportCurrentException() noexcept;

/// Runs `handler`; a failure ends it there and is shown in the error box. Nothing escapes.
template <class Handler> void runGuarded(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        reportCurrentException();
    }
}
