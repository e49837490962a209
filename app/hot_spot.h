// A click area over a button painted into the background: invisible but for a light overlay
// under the pointer or while pressed, a dimmed face while disabled and a ring with the
// keyboard focus; for screen readers a button with the painted caption.
#pragma once

#include <QWidget>

#include "toolkit/held_key.h"

class HotSpot final : public QWidget {
    Q_OBJECT
public:
    /// `caption` is the text painted on the button beneath, the name screen readers read.
    HotSpot(QWidget* parent, const QString& caption);
    /// Acts as a click does, when enabled: what keys and screen readers call.
    void press();

signals:
    /// The left button was pressed and released over the hot spot, or Space or Return was
    /// pressed while it had the keyboard focus, or a screen reader pressed it.
    void clicked();

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_pressed = false;
    // While pressed: whether the pointer is over the hot spot (it keeps the mouse until release).
    bool m_pressedOver = false;
    HeldKey m_held;
};
