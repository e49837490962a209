// An invisible click area over a button painted into the background.
#pragma once

#include <QWidget>

class HotSpot final : public QWidget {
    Q_OBJECT
public:
    explicit HotSpot(QWidget* parent);

signals:
    /// The left button was pressed and released over the hot spot.
    void clicked();

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
