// The error box and the handler guard.
#include "toolkit/error_box.h"

#include <new>

#include "platform/desktop_seam.h"
#include "toolkit/application.h"
#include "toolkit/messages.h"
#include "toolkit/toolkit_error.h"

// Letters and "?" lie above the full stop and get one; "!", ")" and the full stop itself do not.
// The empty check comes first because back() needs a character.
QString errorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
    return message;
}

void showErrorBox(const QString& message) {
    desktop::seam().showDialog(
        {desktop::DialogKind::Error, application::title(), errorBoxText(message)});
}

void reportCurrentException() noexcept {
    try {
        try {
            // Rethrows the exception in flight to recover its type; with none in flight this would
            // end the program.
            throw;
        } catch (const ToolkitError& error) {
            showErrorBox(error.message());
        } catch (const std::bad_alloc&) {
            // Must stand before std::exception, its base class, which would otherwise catch it and
            // show the library's text.
            showErrorBox(QString::fromUtf8(messages::OutOfMemory));
        } catch (const std::exception& error) {
            showErrorBox(QString::fromLocal8Bit(error.what()));
        } catch (...) {
            showErrorBox(QString());
        }
    } catch (...) {
        // Nothing is left to report with when showing the box itself fails.
    }
}
