// The title label.
#include "app/title_label.h"

#include <QPainter>

TitleLabel::TitleLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TitleLabel::setText(const QString& text) {
    if (text == m_text) return;
    m_text = text;
    update();
}

void TitleLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    // A title wider than the box stays centred and is cut at both edges.
    const int wide = std::max(width(), painter.fontMetrics().horizontalAdvance(m_text) + 8);
    const QRect line((width() - wide) / 2, 0, wide, height());
    painter.drawText(line,
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | Qt::TextShowMnemonic |
                         Qt::TextExpandTabs,
                     m_text);
}
