// The catalogue for screen readers: rows counted over the entries shown, not within topics.
#include "app/accessible_catalogue.h"

#include <QAccessible>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QScrollBar>
#include <QWindow>

#include "app/accessible_control.h"
#include "app/screen_pixels.h"
#include "catalogue/catalogue_model.h"
#include "catalogue/tree_view.h"

namespace {

// The tree view numbers its accessible children as Qt's trees do, in the focus and selection
// events it sends: first its header, hidden or not, then one child a row shown.
constexpr int kHeaderChildren = 1;

/// Rows as the tree view lays them out: the view's own layout answers, so rows always agree
/// with what it shows and with the events it sends. Rows are all one height.
class ShownRows {
public:
    // The view is held by reference, so a ShownRows must not outlive it; callers build one for
    // each question, and the answers follow the current layout.
    explicit ShownRows(const CatalogueTreeView& view) : m_view(view) {}

    // Walks from the last top-level entry down through open last children; the entry where this
    // stops is the lowest row shown. With three topics, the last open and holding four closed
    // entries, that entry is row 6 and the count is 7.
    int count() const {
        const QAbstractItemModel& model = *m_view.model();
        const int top = model.rowCount();
        // An empty model has no last entry to start from.
        if (top == 0) return 0;
        QModelIndex last = model.index(top - 1, 0);
        while (m_view.isExpanded(last) && model.rowCount(last) > 0)
            last = model.index(model.rowCount(last) - 1, 0, last);
        // When rows have no measurable height yet, rowOf gives -1 and the count comes out as 0.
        return rowOf(last) + 1;
    }

    /// -1 when the entry lies in a closed topic.
    int rowOf(const QModelIndex& entry) const {
        // Both rectangles are in viewport coordinates and shift together when the view scrolls, so
        // their difference does not depend on scrolling. With rows 20 high, the first at -60 and
        // the entry at 40, the row is (40 + 60) / 20 = 5.
        const QRect first = firstRow();
        const QRect place = m_view.visualRect(entry);
        // A row without height marks a hidden entry or an empty catalogue; the test also keeps the
        // division below from dividing by zero.
        if (first.height() <= 0 || place.height() <= 0) return -1;
        return (place.top() - first.top()) / first.height();
    }

    QModelIndex entryAt(int row) const {
        const QRect first = firstRow();
        if (row < 0 || first.height() <= 0) return {};
        // Aims at the middle of the row, clear of its edges: row 3 of rows 20 high, unscrolled, is
        // looked up at y = 70.
        const int y = first.top() + row * first.height() + first.height() / 2;
        const QModelIndex entry =
            m_view.indexAt(QPoint(m_view.header()->sectionViewportPosition(0), y));
        // Asking back for the row drops a hit on some other row. Below the last row the entry is
        // invalid, its row is -1, and the result is an invalid index.
        return rowOf(entry) == row ? entry : QModelIndex();
    }

private:
    QRect firstRow() const { return m_view.visualRect(m_view.model()->index(0, 0)); }

    const CatalogueTreeView& m_view;
};

class AccessibleCatalogue;

/// One entry shown in the catalogue.
class AccessibleEntry final : public QAccessibleInterface,
                              public QAccessibleTableCellInterface,
                              public QAccessibleActionInterface {
public:
    AccessibleEntry(CatalogueTreeView* view, const QModelIndex& entry)
        : m_view(view), m_entry(entry) {}

    const QPersistentModelIndex& entry() const { return m_entry; }

    // Qt may still hold this interface after the view is destroyed or the entry removed, so
    // methods that use either one check here first.
    bool isValid() const override { return m_view && m_entry.isValid(); }
    // No QObject stands behind an entry, so the catalogue registers it with Qt by id and finds it
    // again by that id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    // Asks Qt for the view's registered interface; table() and the parent check in indexOfChild
    // rely on getting that same one.
    QAccessibleInterface* parent() const override {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        if (!isValid() || kind != QAccessible::Name) return {};
        return m_entry.data(Qt::DisplayRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override;
    // The caller reads the void pointer as the interface it asked for. Each base class sits at its
    // own offset, so the cast to that base must come before the conversion to void.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override {
        return isValid() && m_view->selectionModel()->isSelected(m_entry);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return 0; }
    // Worked out anew on each call, because opening or closing a topic above moves the entry to
    // another row.
    int rowIndex() const override { return isValid() ? ShownRows(*m_view).rowOf(m_entry) : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Becomes null when the view is destroyed, while the persistent index below follows its entry
    // through model changes and turns invalid when the entry goes.
    QPointer<CatalogueTreeView> m_view;
    QPersistentModelIndex m_entry;
};

/// Selects `entry` as a click on it does, or takes the selection from it.
void chooseEntry(CatalogueTreeView& view, const QModelIndex& entry, bool chosen) {
    if (!entry.isValid()) return;
    if (!chosen) {
        // Only the selection changes; the current entry stays current, so an entry can be focused
        // without being selected.
        view.selectionModel()->select(entry,
                                      QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        return;
    }
    // Replaces any earlier selection and moves the current entry along with it.
    view.selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect |
                                                      QItemSelectionModel::Rows);
    view.scrollTo(entry);
}

QRect AccessibleEntry::rect() const {
    if (!isValid()) return {};
    const QRect place = m_view->visualRect(m_entry);
    // An entry in a closed topic has no place on the screen. One that is merely scrolled out of
    // sight still gets a rectangle, outside the viewport.
    if (place.height() <= 0) return {};
    const QWidget& viewport = *m_view->viewport();
    // Goes from viewport to global coordinates first, then to the screen's device pixels.
    return toScreenPixels(place.translated(viewport.mapToGlobal(QPoint(0, 0))), *m_view);
}

QAccessible::State AccessibleEntry::state() const {
    QAccessible::State state;
    if (!isValid()) return state;
    const QRect place = m_view->visualRect(m_entry);
    // An entry counts as invisible when the view is not visible, when its topic is closed, or when
    // it is scrolled wholly out of the viewport.
    state.invisible = !m_view->isVisible() || place.height() <= 0 ||
                      !m_view->viewport()->rect().intersects(place);
    state.offscreen = state.invisible;
    state.selectable = true;
    state.focusable = true;
    state.selected = isSelected();
    state.focused = m_view->hasFocus() && m_view->currentIndex() == m_entry;
    if (m_view->model()->hasChildren(m_entry)) {
        state.expandable = true;
        state.expanded = m_view->isExpanded(m_entry);
        state.collapsed = !state.expanded;
    }
    return state;
}

// A toggle turns the current selection state round: a selected entry is deselected, any other
// becomes the sole selection. Other action names do nothing.
void AccessibleEntry::doAction(const QString& name) {
    if (name == toggleAction() && isValid()) chooseEntry(*m_view, m_entry, !isSelected());
}

// Presents the view as a table of one column. ShownRows turns a row into an entry and cellOf turns
// the entry into its interface. Child numbers run one ahead of rows, because child 0 is the
// header.
class AccessibleCatalogue final : public AccessibleControl, public QAccessibleTableInterface {
public:
    explicit AccessibleCatalogue(CatalogueTreeView* view)
        : AccessibleControl(view, QAccessible::Tree) {}
    // The entry interfaces are registered with Qt rather than owned as members, so they have to be
    // deleted explicitly.
    ~AccessibleCatalogue() override { forgetEntries(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return AccessibleControl::interface_cast(type);
    }

    int childCount() const override { return kHeaderChildren + rowCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0) return nullptr;
        if (index < kHeaderChildren) return QAccessible::queryAccessibleInterface(view().header());
        // Child 3 is row 2; an index past the last row finds no entry and gives null.
        return cellOf(rows().entryAt(index - kHeaderChildren));
    }
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override {
        return view().hasFocus() ? cellOf(view().currentIndex()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return column == 0 ? cellOf(rows().entryAt(row)) : nullptr;
    }
    int selectedCellCount() const override { return selectedRowCount(); }
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    int columnCount() const override { return 1; }
    int rowCount() const override { return rows().count(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    QString rowDescription(int) const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override {
        const QModelIndex entry = rows().entryAt(row);
        return entry.isValid() && view().selectionModel()->isSelected(entry);
    }
    // The result tells whether the row names an entry, not whether the selection changed.
    bool selectRow(int row) override { return choose(row, true); }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int row) override { return choose(row, false); }
    bool unselectColumn(int) override { return false; }
    // A reset invalidates the persistent indexes, so all kept interfaces are dropped at once.
    // After other changes cellOf checks each one when it is next asked for.
    void modelChange(QAccessibleTableModelChangeEvent* event) override {
        if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset)
            forgetEntries();
    }

private:
    // The cast holds because catalogueFactory makes this interface only for objects that match the
    // tree view's class name.
    CatalogueTreeView& view() const { return *static_cast<CatalogueTreeView*>(widget()); }
    ShownRows rows() const { return ShownRows(view()); }
    /// The interface of `entry`, made once and kept while the entry lasts.
    QAccessibleInterface* cellOf(const QModelIndex& entry) const;
    bool choose(int row, bool chosen) {
        const QModelIndex entry = rows().entryAt(row);
        chooseEntry(view(), entry, chosen);
        return entry.isValid();
    }
    void forgetEntries() {
        for (const QAccessible::Id id : std::as_const(m_entries))
            QAccessible::deleteAccessibleInterface(id);
        m_entries.clear();
    }

    // Holds ids rather than pointers, so a lookup through Qt shows whether the interface still
    // exists. Mutable because const queries such as child() add entries on demand.
    mutable QHash<CatalogueModel::NodeId, QAccessible::Id> m_entries;
};

QAccessibleInterface* AccessibleCatalogue::cellOf(const QModelIndex& entry) const {
    if (!entry.isValid()) return nullptr;
    const CatalogueModel::NodeId node = view().catalogue().idOf(entry);
    if (const auto known = m_entries.constFind(node); known != m_entries.cend()) {
        auto* cell = static_cast<AccessibleEntry*>(QAccessible::accessibleInterface(*known));
        // The same node may by now belong to another index, or the kept index may have become
        // invalid; such an interface is replaced, not reused.
        if (cell && cell->entry() == entry) return cell;
        // Must happen before the insert below overwrites the id, since forgetEntries could no
        // longer reach the old interface afterwards.
        if (cell) QAccessible::deleteAccessibleInterface(*known);
    }
    auto* cell = new AccessibleEntry(&view(), entry);
    m_entries.insert(node, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

// The reverse of child(): row 4 gives index 5. An entry of another catalogue, an invalid one, or
// one in a closed topic gives -1.
int AccessibleCatalogue::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) return -1;
    if (child->object() == view().header()) return 0;
    const auto* cell = dynamic_cast<const AccessibleEntry*>(child);
    if (!cell || !cell->isValid() || cell->parent() != this) return -1;
    const int row = rows().rowOf(cell->entry());
    return row < 0 ? -1 : kHeaderChildren + row;
}

QAccessibleInterface* AccessibleCatalogue::childAt(int x, int y) const {
    const QWidget& viewport = *view().viewport();
    const QPoint at = viewport.mapFromGlobal(fromScreenPixels(QPoint(x, y), view()));
    // A point over the header or a scroll bar lies outside the viewport and names no entry.
    if (!viewport.rect().contains(at)) return nullptr;
    return cellOf(view().indexAt(at));
}

// A selected entry inside a closed topic has no row and is left out; selectedCells applies the
// same test, so both lists agree. The order is that of the selection model, not sorted by row.
QList<int> AccessibleCatalogue::selectedRows() const {
    QList<int> shown;
    for (const QModelIndex& entry : view().selectionModel()->selectedRows())
        if (const int row = rows().rowOf(entry); row >= 0) shown.append(row);
    return shown;
}

QList<QAccessibleInterface*> AccessibleCatalogue::selectedCells() const {
    QList<QAccessibleInterface*> cells;
    for (const QModelIndex& entry : view().selectionModel()->selectedRows())
        if (rows().rowOf(entry) >= 0) cells.append(cellOf(entry));
    return cells;
}

QAccessibleInterface* catalogueFactory(const QString& className, QObject* object) {
    // Qt offers factories the class names up an object's inheritance chain; null leaves the object
    // to other factories.
    if (className != QLatin1String(CatalogueTreeView::staticMetaObject.className()) || !object ||
        !object->isWidgetType())
        return nullptr;
    return new AccessibleCatalogue(static_cast<CatalogueTreeView*>(object));
}

} // namespace

void installAccessibleCatalogue() {
    // The static initialiser runs once, so later calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(catalogueFactory);
        return true;
    }();
    (void)installed;
}
