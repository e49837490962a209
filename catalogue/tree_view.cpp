// The catalogue's tree control.
#include "catalogue/tree_view.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleFactory>
#include <QToolTip>

#include "catalogue/catalogue_model.h"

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
    // The one column is as wide as the view, or as its widest entry in sight where topics nest
    // deeper than the view is wide: the view then scrolls sideways to them. Only the rows in
    // sight are measured, so that opening a topic of a large catalogue stays quick.
    header()->setStretchLastSection(false);
    connect(this, &QTreeView::expanded, this, &CatalogueTreeView::fitColumnToEntriesInSight);
    connect(this, &QTreeView::collapsed, this, &CatalogueTreeView::fitColumnToEntriesInSight);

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
        if (!selectsWhereNothingIs(event)) QTreeView::keyPressEvent(event);
        return;
    }
    // Return does what a double-click does, whatever the options say about double-clicks.
    event->accept();
    if (!m_held.repeats(*event)) emit openRequested();
}

// At start the first entry is current but nothing is selected. The first arrow key selects the
// current entry instead of passing over it; Home, End and the page keys select where they land,
// the current entry included.
bool CatalogueTreeView::selectsWhereNothingIs(QKeyEvent* event) {
    if (selectedEntry().isValid() || !currentIndex().isValid() ||
        (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        break;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QTreeView::keyPressEvent(event);
        if (selectedEntry().isValid()) return true;
        break;
    default:
        return false;
    }
    event->accept();
    selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    scrollTo(currentIndex());
    return true;
}

void CatalogueTreeView::keyReleaseEvent(QKeyEvent* event) {
    m_held.released(*event);
    QTreeView::keyReleaseEvent(event);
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

void CatalogueTreeView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTreeView::scrollTo(index, hint);
    if (!index.isValid()) return;
    // Qt keeps a column wider than the view at its left end: an entry out of sight there is
    // brought in whole, or from its start with the branch line before it where it is wider.
    const QRect item = visualRect(index);
    const int width = viewport()->width();
    const int needed = std::min(fontMetrics().horizontalAdvance(index.data().toString()) + 8,
                                width - indentation());
    QScrollBar* sideways = horizontalScrollBar();
    if (item.left() < indentation())
        sideways->setValue(sideways->value() + item.left() - indentation());
    else if (item.left() + needed > width)
        sideways->setValue(sideways->value() + item.left() + needed - width);
}

void CatalogueTreeView::fitColumnToEntriesInSight() {
    const QFontMetrics metrics = fontMetrics();
    const int height = viewport()->height();
    int widest = viewport()->width();
    for (QModelIndex row = indexAt(QPoint(0, 0)); row.isValid(); row = indexBelow(row)) {
        const QRect item = visualRect(row);
        if (item.top() >= height) break;
        widest = std::max(widest, item.left() + header()->offset() +
                                      metrics.horizontalAdvance(row.data().toString()) + 8);
    }
    if (header()->sectionSize(0) != widest) header()->resizeSection(0, widest);
}

void CatalogueTreeView::scrollContentsBy(int dx, int dy) {
    QTreeView::scrollContentsBy(dx, dy);
    if (dy != 0) fitColumnToEntriesInSight();
}

void CatalogueTreeView::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    fitColumnToEntriesInSight();
}

// Qt selects a key's entry a second time at the middle of its row; where that middle lies past
// the column's end it would find nothing there and empty the selection.
void CatalogueTreeView::setSelection(const QRect& rect,
                                     QItemSelectionModel::SelectionFlags command) {
    if (rect.size() == QSize(1, 1) && !indexAt(rect.topLeft()).isValid()) return;
    QTreeView::setSelection(rect, command);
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
