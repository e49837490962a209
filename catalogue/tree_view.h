// The catalogue's tree control: lines and buttons at every level, read-only, the selection
// hidden without focus, a tool tip for entries too long for the view.
#pragma once

#include <QTreeView>

#include "toolkit/held_key.h"

class CatalogueModel;

class CatalogueTreeView final : public QTreeView {
    Q_OBJECT
public:
    explicit CatalogueTreeView(QWidget* parent = nullptr);

    CatalogueModel& catalogue() const { return *m_model; }
    /// The selected entry's index, invalid when nothing is selected.
    QModelIndex selectedEntry() const;
    /// Shows the selection also without the keyboard focus, while another control (the search
    /// field) has the keyboard on the tree's behalf; false hides it again without the focus.
    void showSelectionWithoutFocus(bool shown);
    /// Also scrolls sideways to an entry nested past the view's right edge.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    /// A double-click anywhere in the tree, on an entry or on empty space.
    void doubleClickedAnywhere();
    /// The selected entry changed, by mouse or keyboard.
    void selectedEntryChanged();
    /// Return or keypad Enter was pressed: open the selected entry.
    void openRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;

private:
    void announceSelectionChange();
    /// Widens the column to the widest entry in sight, never narrower than the view.
    void fitColumnToEntriesInSight();
    /// With nothing selected, selects the entry a navigation key lands on; true when the key
    /// is done with.
    bool selectsWhereNothingIs(QKeyEvent* event);

    CatalogueModel* m_model;
    QPersistentModelIndex m_announced;
    HeldKey m_held;
};
