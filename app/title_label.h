// The title on the painted plate: one line, centred, cut at the box, with the ampersand rule.
#pragma once

#include <QWidget>

class QPainter;

class TitleLabel final : public QWidget {
public:
    explicit TitleLabel(QWidget* parent);
    void setText(const QString& text);
    const QString& text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintWithTabs(QPainter& painter);

    QString m_text;
};
