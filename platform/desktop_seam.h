// The one seam for what reaches the person at the screen: modal dialogs, the beep, the cursor.
// The program always uses the real desktop; tests install a recorder so nothing blocks.
#pragma once

#include <QString>

#include "platform/windows_types.h"

class QWidget;

namespace desktop {

enum class DialogKind { Error, Warning };

/// A modal message box with one OK button, as the program shows it.
struct Dialog {
    DialogKind kind;
    QString caption;
    QString text;
};

class Seam {
public:
    virtual ~Seam() = default;
    /// Shows `dialog` modally and returns when it is closed.
    virtual void showDialog(const Dialog& dialog) = 0;
    /// Sounds the system sound for a MessageBeep type (MB_ICONEXCLAMATION, ...).
    virtual void beep(UINT type) = 0;
    /// Shows the wait cursor over the whole application, or restores the normal one.
    virtual void setWaitCursor(bool waiting) = 0;
};

/// The seam in force: the real desktop unless a test installed another.
Seam& seam();

/// Installs `replacement` (not owned) for the rest of the test, or restores the real desktop
/// with nullptr.
void installSeam(Seam* replacement);

} // namespace desktop
