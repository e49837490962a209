// The title label.
#include "app/title_label.h"

#include <QPainter>
#include <QStringList>

namespace {

constexpr int kFlags = Qt::TextSingleLine | Qt::TextShowMnemonic;

} // namespace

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
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop | kFlags, m_text);
}

// Centred text drawing turns tabs into blanks; the title expands them to stops every eight
// average character widths from the start of the text, then centres the whole line.
void TitleLabel::paintWithTabs(QPainter& painter) {
    const QFontMetrics metrics = painter.fontMetrics();
    const int stop = std::max(1, 8 * metrics.averageCharWidth());
    const QStringList pieces = m_text.split(u'\t');
    QList<int> starts;
    int end = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) end = (end / stop + 1) * stop;
        starts.append(end);
        end += metrics.size(kFlags, pieces[i]).width();
    }
    const int left = (width() - end) / 2;
    for (qsizetype i = 0; i < pieces.size(); ++i)
        painter.drawText(QRect(left + starts[i], 0, end - starts[i] + 8, height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip | kFlags, pieces[i]);
}
