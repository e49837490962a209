// The name a top-level window shows in task lists and its title bar.
#pragma once

#include <QString>

class QWidget;

namespace desktop {

/// Names `window` `name`, the empty text included: Qt would name an untitled window after the
/// application, so an empty name is written to the window system directly.
void nameWindow(QWidget& window, const QString& name);

} // namespace desktop
