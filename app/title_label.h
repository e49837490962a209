// The title on the painted plate: one line, centred, cut at the box, with the ampersand rule.
#pragma once

#include <QWidget>

class QPainter;

class TitleLabel final : public QWidget {
public:
    /// The most characters a title keeps: far more than the plate or a title bar shows, and far
    /// less than the largest window name an X server takes (16 MiB).
    static constexpr qsizetype kLongest = 1024;

    explicit TitleLabel(QWidget* parent);
    /// Shows `text`, cut after kLongest characters.
    void setText(const QString& text);
    const QString& text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintWithTabs(QPainter& painter);

    QString m_text;
};
