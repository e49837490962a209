// The title on the painted plate: one line, centred, cut at the box, with the ampersand rule.
#pragma once

#include <QWidget>

#include "startup/title_layout.h"

class QPainter;

class TitleLabel final : public QWidget {
public:
    /// The most characters a title keeps.
    static constexpr auto kLongest = static_cast<qsizetype>(titleplate::LongestTitle);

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
