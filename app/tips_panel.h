// The white panel around the tips text: a raised edge, a border of paper, and in that border a
// focus ring while the text has the keyboard by Tab or is being read with keys. Screen readers
// find it as the view "Hinweise".
#pragma once

#include <QFrame>

class TipsPanel final : public QFrame {
    Q_OBJECT
public:
    explicit TipsPanel(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool focusInside() const;
    void showRing(bool shown);

    bool m_ring = false;
};
