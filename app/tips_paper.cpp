// The tips panel as the program was designed: the panel raised, the text on white.
#include "app/tips_paper.h"

#include <QFrame>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTextEdit>
#include <QVBoxLayout>

void layTipsOnPaper(QFrame& panel, QTextEdit& text) {
    panel.setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel.setLineWidth(1);
    panel.setAutoFillBackground(true);
    QPalette paper = panel.palette();
    paper.setColor(QPalette::Window, Qt::white);
    panel.setPalette(paper);
    auto* border = new QVBoxLayout(&panel);
    border->setContentsMargins(10, 10, 10, 10);
    text.setFrameShape(QFrame::NoFrame);
    text.setReadOnly(true);
    text.setLineWrapMode(QTextEdit::WidgetWidth);
    text.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The default style draws the scroll bar's thumb in the near-white of the paper and its
    // groove grey, so the groove reads as the thumb: the classic style of the catalogue
    // draws a raised thumb over a dotted groove.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        classic->setParent(&text);
        text.verticalScrollBar()->setStyle(classic);
    }
    border->addWidget(&text);
}
