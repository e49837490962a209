// The background drag, watched from beside the window so the window's own events stay its own.
#include "app/background_drag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

// The window is the parent, so the filter goes when the window does and the reference stays usable
// until then.
BackgroundDrag::BackgroundDrag(QWidget& window, std::vector<const QWidget*> inTheWay,
                               std::vector<const QWidget*> background)
    : QObject(&window), m_window(window), m_inTheWay(std::move(inTheWay)),
      m_background(std::move(background)) {
    window.installEventFilter(this);
}

bool BackgroundDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_window) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        // Every press discards an earlier start, so pressing another button during a drag attempt
        // cancels it.
        m_from.reset();
        if (press->button() == Qt::LeftButton && onBareBackground(press->position().toPoint()))
            m_from = press->position().toPoint();
        return false;
    }
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        // Below the drag distance the movement is still a click. With a distance of 10, a move by
        // (4, 5) adds up to 9 and is ignored, while (6, 4) starts the drag.
        if (!m_from || !(move->buttons() & Qt::LeftButton) ||
            (move->position().toPoint() - *m_from).manhattanLength() <
                QApplication::startDragDistance())
            return false;
        // Cleared first, so one press starts at most one system move.
        m_from.reset();
        if (QWindow* window = m_window.windowHandle()) window->startSystemMove();
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_from.reset();
        return false;
    default:
        return false;
    }
}

bool BackgroundDrag::onBareBackground(QPoint at) const {
    // These controls are tested by geometry because childAt() passes over widgets that let the
    // mouse through. Their geometry must be relative to the window, as the point is.
    if (std::any_of(m_inTheWay.begin(), m_inTheWay.end(),
                    [at](const QWidget* control) { return control->geometry().contains(at); }))
        return false;
    const QWidget* under = m_window.childAt(at);
    return under == nullptr ||
           std::find(m_background.begin(), m_background.end(), under) != m_background.end();
}
