// The title label.
#include "app/title_label.h"

#include <QPainter>

using titleplate::TextFlags;

TitleLabel::TitleLabel(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TitleLabel::setText(const QString& text) {
    const QString kept = text.left(kLongest);
    if (kept == m_text) return;
    m_text = kept;
    update();
}

void TitleLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    if (m_text.contains(u'\t')) {
        paintWithTabs(painter);
        return;
    }
    // A title wider than the box stays centred and is cut at both edges.
    const int wide = std::max(width(), painter.fontMetrics().horizontalAdvance(m_text) + 8);
    const QRect line((width() - wide) / 2, 0, wide, height());
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop | TextFlags, m_text);
}

// The line laid out with its tab stops is centred as a whole.
void TitleLabel::paintWithTabs(QPainter& painter) {
    const titleplate::Line laid = titleplate::layOut(m_text, painter.fontMetrics());
    const int end = laid.width;
    const int left = (width() - end) / 2;
    for (qsizetype i = 0; i < laid.pieces.size(); ++i)
        painter.drawText(QRect(left + laid.starts[i], 0, end - laid.starts[i] + 8, height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | TextFlags,
                         laid.pieces[i]);
}
