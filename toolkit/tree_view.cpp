// The catalogue's tree control.
#include "toolkit/tree_view.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QToolTip>

#include "toolkit/catalogue_model.h"

CatalogueTreeView::CatalogueTreeView(QWidget* parent)
    : QTreeView(parent), m_model(new CatalogueModel(this)) {
    // The Windows style draws the dotted lines between entries that the catalogue relies on.
    if (QStyle* lines = QStyleFactory::create(QStringLiteral("Windows"))) {
        lines->setParent(this);
        setStyle(lines);
    }
    setModel(m_model);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setItemsExpandable(true);
    setUniformRowHeights(true);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setExpandsOnDoubleClick(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    showSelectionWithoutFocus(false);

    // A mouse press makes the entry current before it selects it; the keyboard selects first.
    // Announcing the change once the selection holds the new entry serves both alike.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CatalogueTreeView::announceSelectionChange);
}

void CatalogueTreeView::showSelectionWithoutFocus(bool shown) {
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight,
                     colours.color(QPalette::Active, shown ? QPalette::Highlight : QPalette::Base));
    colours.setColor(
        QPalette::Inactive, QPalette::HighlightedText,
        colours.color(QPalette::Active, shown ? QPalette::HighlightedText : QPalette::Text));
    setPalette(colours);
}

void CatalogueTreeView::announceSelectionChange() {
    const QModelIndex selected = selectedEntry();
    if (selected == m_announced) return;
    m_announced = selected;
    emit selectedEntryChanged();
}

QModelIndex CatalogueTreeView::selectedEntry() const {
    const auto selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.front();
}

void CatalogueTreeView::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QTreeView::keyPressEvent(event);
        return;
    }
    // Return does what a double-click does, whatever the options say about double-clicks.
    event->accept();
    if (!event->isAutoRepeat()) emit openRequested();
}

void CatalogueTreeView::mousePressEvent(QMouseEvent* event) {
    // A press on the empty space below the entries keeps the selection, so that a double-click
    // there still opens the selected entry.
    if (!indexAt(event->position().toPoint()).isValid()) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTreeView::mousePressEvent(event);
}

void CatalogueTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeView::mouseDoubleClickEvent(event);
    emit doubleClickedAnywhere();
}

bool CatalogueTreeView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QTreeView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex entry = indexAt(help->pos());
    const QString text = entry.data().toString();
    const QRect item = visualRect(entry);
    const int needed = fontMetrics().horizontalAdvance(text) + 2 * frameWidth() + 6;
    if (entry.isValid() && item.left() + needed > viewport()->width())
        QToolTip::showText(help->globalPos(), text, viewport(), item);
    else
        QToolTip::hideText();
    return true;
}
