// The search field's look and keys.
#include "catalogue/search_field.h"

#include <QKeyEvent>
#include <QLabel>

namespace {

// The navy of the painted title plate and headings, the orange of its accent line.
const char kLook[] = "QLineEdit { color: #213c5e; background: %1; border: 1px solid #213c5e;"
                     " border-top: 2px solid #e8742c; padding: 0 3px;"
                     " selection-background-color: #213c5e; selection-color: white; }";
const char kPaper[] = "white";
const char kMissing[] = "#f6c3bd";

} // namespace

// The sheet is set here with the white paper, so the closing clearCount() finds a sheet in place,
// no "missing" property and an empty label, and changes nothing.
SearchField::SearchField(QWidget* parent) : QLineEdit(parent), m_count(new QLabel(this)) {
    setAccessibleName(QStringLiteral("Vorlagen suchen"));
    setPlaceholderText(QStringLiteral("Vorlagen suchen"));
    setStyleSheet(QString::fromLatin1(kLook).arg(QLatin1String(kPaper)));
    QPalette grey = m_count->palette();
    grey.setColor(QPalette::WindowText, QColor(0x5b, 0x6f, 0x86));
    m_count->setPalette(grey);
    // Clicks on the count go through to the field beneath, which places its cursor as usual.
    m_count->setAttribute(Qt::WA_TransparentForMouseEvents);
    clearCount();
}

// While counting goes on, `total` is left out of the text, as it may still grow.
void SearchField::showCount(std::size_t ordinal, std::size_t total, bool counted) {
    setCountText(counted ? QStringLiteral("%1 von %2").arg(ordinal).arg(total)
                         : QStringLiteral("%1 von …").arg(ordinal),
                 false);
}

void SearchField::showNoMatch() {
    setCountText(QStringLiteral("0 von 0"), true);
}

void SearchField::clearCount() {
    setCountText(QString(), false);
}

// The "missing" property remembers which background is set; unset, it reads as false. The sheet is
// rebuilt only when that state flips, not with each keystroke.
void SearchField::setCountText(const QString& text, bool missing) {
    if (property("missing").toBool() != missing || styleSheet().isEmpty()) {
        setProperty("missing", missing);
        setStyleSheet(QString::fromLatin1(kLook).arg(QLatin1String(missing ? kMissing : kPaper)));
    }
    if (m_count->text() == text) return;
    m_count->setText(text);
    // A screen reader hears the count with the field.
    setAccessibleDescription(text);
    placeCount();
}

// With a field 200 wide and a count 40 wide, the label starts at 154, leaving 6 pixels at the
// right, and the text margin of 46 keeps typed words from running under it. An empty count gives
// the whole width back.
void SearchField::placeCount() {
    const int width = m_count->fontMetrics().horizontalAdvance(m_count->text());
    m_count->setGeometry(this->width() - width - 6, 0, width, height());
    setTextMargins(0, 0, width == 0 ? 0 : width + 6, 0);
}

void SearchField::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    placeCount();
}

void SearchField::keyPressEvent(QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Down:
        emit nextRequested();
        break;
    case Qt::Key_Up:
        emit previousRequested();
        break;
    case Qt::Key_F3:
        if (modifiers == Qt::ShiftModifier)
            emit previousRequested();
        else
            emit nextRequested();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_held.repeats(*event)) emit openRequested();
        break;
    case Qt::Key_Escape:
        emit cancelRequested();
        break;
    default:
        // The base class decides whether the key is accepted, hence the return before accept()
        // below.
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SearchField::keyReleaseEvent(QKeyEvent* event) {
    // m_held needs the releases as well as the presses to tell a held Return from a new one.
    m_held.released(*event);
    QLineEdit::keyReleaseEvent(event);
}

// SearchController closes the field on left(), also when its own close() moved the focus;
// m_closing stops that second round.
void SearchField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Another window or a menu taking the keyboard for a while is no leaving.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit left();
}
