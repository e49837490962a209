// Hot spots: act on press and release over them; a disabled one lets the mouse through.
#include "app/hot_spot.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// The painted face lies one pixel inside the hot spot, with rounded corners.
constexpr qreal kFaceInset = 1.0;
constexpr qreal kFaceRadius = 5.0;

QPainterPath faceOf(const QRectF& area) {
    QPainterPath face;
    face.addRoundedRect(area.adjusted(kFaceInset, kFaceInset, -kFaceInset, -kFaceInset),
                        kFaceRadius, kFaceRadius);
    return face;
}

} // namespace

HotSpot::HotSpot(QWidget* parent, const QString& caption) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_Hover);
    // Reached with Tab, never taken by a click: the mouse leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(caption);
}

void HotSpot::changeEvent(QEvent* event) {
    // Passed over while disabled: the click reaches the background and the arrow shows.
    if (event->type() == QEvent::EnabledChange) {
        setAttribute(Qt::WA_TransparentForMouseEvents, !isEnabled());
        m_pressed = false;
        update();
    }
    QWidget::changeEvent(event);
}

bool HotSpot::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        update();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void HotSpot::keyPressEvent(QKeyEvent* event) {
    const bool acts = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                      event->key() == Qt::Key_Enter;
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!acts || modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key acts once, as a held mouse button does.
    if (!m_held.repeats(*event)) press();
}

void HotSpot::keyReleaseEvent(QKeyEvent* event) {
    m_held.released(*event);
    QWidget::keyReleaseEvent(event);
}

void HotSpot::press() {
    if (isEnabled()) emit clicked();
}

void HotSpot::mousePressEvent(QMouseEvent* event) {
    m_pressed = event->button() == Qt::LeftButton;
    m_pressedOver = m_pressed;
    update();
}

// Held and moved off, the button looks released, as a push button does; back over it, pressed.
void HotSpot::mouseMoveEvent(QMouseEvent* event) {
    const bool over = rect().contains(event->position().toPoint());
    if (m_pressed && over != m_pressedOver) {
        m_pressedOver = over;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    update();
    if (click) emit clicked();
}

// The second press of a double-click is not a click.
void HotSpot::mouseDoubleClickEvent(QMouseEvent* event) {
    m_pressed = false;
    event->accept();
}

void HotSpot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath face = faceOf(rect());
    if (!isEnabled()) {
        // Dimmed towards the window's light canvas, so the caption stays legible.
        painter.fillPath(face, QColor(240, 243, 247, 130));
    } else if (m_pressed && m_pressedOver) {
        painter.fillPath(face, QColor(0, 0, 0, 56));
    } else if (!m_pressed && underMouse()) {
        painter.fillPath(face, QColor(255, 255, 255, 48));
    }
    if (hasFocus()) {
        // Two rings, light over dark, stay visible on every face colour.
        const QRectF ring = QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(17, 38, 63), 3.0));
        painter.drawRoundedRect(ring, 3.5, 3.5);
        painter.setPen(QPen(Qt::white, 1.0, Qt::DashLine));
        painter.drawRoundedRect(ring, 3.5, 3.5);
    }
}
