// Centring by the window's current size: callers centre once that size is final.
#include "platform/centred_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace desktop {

void centreOnPrimaryScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    window.move(area.x() + std::max(0, (area.width() - window.width()) / 2),
                area.y() + std::max(0, (area.height() - window.height()) / 2));
}

} // namespace desktop
