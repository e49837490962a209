// The search field over the lower edge of the catalogue: the typed words, "3 von 17" at its
// right end, red while nothing matches; its keys step through the matches.
#pragma once

#include <QLineEdit>

#include "toolkit/held_key.h"

class QLabel;

class SearchField final : public QLineEdit {
    Q_OBJECT
public:
    explicit SearchField(QWidget* parent);

    /// Shows "ordinal von total", or "ordinal von …" while the matches are still counted.
    void showCount(std::size_t ordinal, std::size_t total, bool counted);
    /// Shows "0 von 0" on red.
    void showNoMatch();
    /// Shows no count, on white.
    void clearCount();

signals:
    /// Down or F3.
    void nextRequested();
    /// Up or Shift+F3.
    void previousRequested();
    /// Return or keypad Enter.
    void openRequested();
    /// Escape.
    void cancelRequested();
    /// The keyboard focus went to another control of the window.
    void left();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setCountText(const QString& text, bool missing);
    void placeCount();

    QLabel* m_count;
    HeldKey m_held;
};
