// The catalogue's tree control: lines and buttons at every level, read-only, the selection
// hidden without focus, a tool tip for entries too long for the view.
#pragma once

#include <QTreeView>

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

signals:
    /// A double-click anywhere in the tree, on an entry or on empty space.
    void doubleClickedAnywhere();
    /// The selected entry changed, by mouse or keyboard.
    void selectedEntryChanged();
    /// Return or keypad Enter was pressed: open the selected entry.
    void openRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void announceSelectionChange();

    CatalogueModel* m_model;
    QPersistentModelIndex m_announced;
};
