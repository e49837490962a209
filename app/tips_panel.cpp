// The tips panel and its focus ring. The ring follows the keyboard as the hot spots' ring
// does: Tab brings it, a key pressed in the text brings it, and a click or a view switch by
// mouse does not, so the window looks to a mouse user as it always has.
#include "app/tips_panel.h"

#include <QApplication>
#include <QChildEvent>
#include <QFocusEvent>
#include <QPainter>

namespace {

// The ring runs through the middle of the paper border, clear of the bevel and the text.
constexpr qreal kRingInset = 4.5;
constexpr qreal kRingRadius = 3.5;

} // namespace

TipsPanel::TipsPanel(QWidget* parent) : QFrame(parent) {
    setAccessibleName(QStringLiteral("Hinweise"));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
        if ((before && isAncestorOf(before)) || (now && isAncestorOf(now))) update();
    });
}

bool TipsPanel::event(QEvent* event) {
    // The text comes in after the panel is made; the ring listens to whatever control is put
    // into it.
    if (event->type() == QEvent::ChildAdded) {
        if (QObject* child = static_cast<QChildEvent*>(event)->child();
            child && child->isWidgetType())
            child->installEventFilter(this);
    }
    return QFrame::event(event);
}

bool TipsPanel::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            showRing(true);
        else if (reason != Qt::ActiveWindowFocusReason)
            showRing(false);
        break;
    }
    case QEvent::FocusOut:
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason)
            showRing(false);
        break;
    case QEvent::KeyPress:
        showRing(true);
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void TipsPanel::showRing(bool shown) {
    if (m_ring == shown) return;
    m_ring = shown;
    update();
}

bool TipsPanel::focusInside() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus && isAncestorOf(focus) && isActiveWindow();
}

void TipsPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!m_ring || !focusInside()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Two rings, light over dark, as on the painted buttons.
    const QRectF ring = QRectF(rect()).adjusted(kRingInset, kRingInset, -kRingInset, -kRingInset);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(17, 38, 63), 3.0));
    painter.drawRoundedRect(ring, kRingRadius, kRingRadius);
    painter.setPen(QPen(Qt::white, 1.0, Qt::DashLine));
    painter.drawRoundedRect(ring, kRingRadius, kRingRadius);
}
