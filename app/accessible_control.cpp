// A control's place for screen readers in device pixels.
#include "app/accessible_control.h"

#include <QWidget>

#include "app/screen_pixels.h"

AccessibleControl::AccessibleControl(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role) {}

// The base class answers in Qt's logical pixels, which differ from device pixels on a scaled
// screen.
QRect AccessibleControl::rect() const {
    return toScreenPixels(QAccessibleWidget::rect(), *widget());
}

QAccessibleInterface* AccessibleControl::childAt(int x, int y) const {
    const QWidget* self = widget();
    // Child geometry is relative to this widget, so the point is brought into the same
    // coordinates.
    const QPoint at = self->mapFromGlobal(fromScreenPixels(QPoint(x, y), *self));
    // Later children lie above earlier ones.
    const QObjectList& children = self->children();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        auto* control = qobject_cast<QWidget*>(*child);
        // Children that are windows are skipped, because their geometry is relative to the screen.
        if (control && !control->isWindow() && control->isVisible() &&
            control->geometry().contains(at))
            return QAccessible::queryAccessibleInterface(control);
    }
    return nullptr;
}
