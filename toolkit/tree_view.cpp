// The catalogue's tree control.
#include "toolkit/tree_view.h"

#include <QHelpEvent>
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

    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Base));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Text));
    setPalette(colours);

    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { emit selectedEntryChanged(); });
}

QModelIndex CatalogueTreeView::selectedEntry() const {
    const auto selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.front();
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
