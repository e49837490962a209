// What screen readers see of one of the window's own controls: its place in the screen's
// device pixels, and the child control under a point given in them.
#pragma once

#include <QAccessibleWidget>

class AccessibleControl : public QAccessibleWidget {
public:
    AccessibleControl(QWidget* widget, QAccessible::Role role);

    QRect rect() const override;
    /// The visible child control under (x, y), in device pixels.
    QAccessibleInterface* childAt(int x, int y) const override;
};
