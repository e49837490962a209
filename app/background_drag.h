// The window has no title bar: a drag on its bare background moves it through the window
// manager, which works on Wayland too. A click there stays a click that does nothing.
#pragma once

#include <QObject>
#include <QPoint>
#include <optional>
#include <vector>

class QWidget;

class BackgroundDrag final : public QObject {
public:
    /// Watches the mouse over `window`, as a child of it. A press on the window itself or on one
    /// of `background` is bare background, unless it lies within one of `inTheWay` (controls
    /// that let the mouse through, yet are no place to drag from).
    BackgroundDrag(QWidget& window, std::vector<const QWidget*> inTheWay,
                   std::vector<const QWidget*> background);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool onBareBackground(QPoint at) const;

    QWidget& m_window;
    std::vector<const QWidget*> m_inTheWay;
    std::vector<const QWidget*> m_background;
    std::optional<QPoint> m_from;
};
