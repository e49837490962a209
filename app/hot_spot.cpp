// Hot spots: act on press and release over them; a disabled one lets the mouse through.
#include "app/hot_spot.h"

#include <QEvent>
#include <QMouseEvent>

HotSpot::HotSpot(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_NoSystemBackground);
}

void HotSpot::changeEvent(QEvent* event) {
    // Passed over while disabled: the click reaches the background and the arrow shows.
    if (event->type() == QEvent::EnabledChange) {
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
        m_pressed = false;
    }
    QWidget::changeEvent(event);
}

void HotSpot::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
}

void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click) emit clicked();
}

// The second press of a double-click is not a click.
void HotSpot::mouseDoubleClickEvent(QMouseEvent* event) {
    m_pressed = false;
    event->accept();
}
