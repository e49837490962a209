// Finding a template by typing: Ctrl+F opens the search field over the catalogue's lower edge;
// each keystroke selects the first entry holding every typed word, opening its topics, and the
// preview follows as for any selection. Escape puts the catalogue back as it was.
#pragma once

#include <QObject>
#include <QPersistentModelIndex>
#include <QRect>
#include <QTimer>
#include <vector>

#include "catalogue/catalogue_search.h"

class CatalogueTreeView;
class SearchField;

class SearchController final : public QObject {
    Q_OBJECT
public:
    /// The field is made a child of `window`, over the lower edge of `tree`, and stays hidden
    /// until open().
    SearchController(CatalogueTreeView& tree, QWidget& window);

    SearchField* field() const { return m_field; }
    /// Shows the field with the keyboard focus, its text selected when it is open already.
    void open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// Return in the field with a match selected: open it as the open-template hot spot does.
    void openRequested();

private:
    using NodeId = CatalogueModel::NodeId;

    void search(const QString& typed);
    void step(bool forward);
    void select(NodeId entry);
    /// Collapses the topics the search opened that do not lead to `keep`.
    void foldBack(NodeId keep);
    void restoreStart();
    void countOn();
    void showCount();
    void close(bool restore);

    CatalogueTreeView& m_tree;
    SearchField* m_field;
    CatalogueSearch m_search;
    QTimer m_counting;
    NodeId m_current = CatalogueModel::Root;
    // The catalogue as the field found it.
    QPersistentModelIndex m_startEntry;
    bool m_startSelected = false;
    int m_startScroll = 0;
    QRect m_treeBounds;
    // Topics this search expanded, each after its parent.
    std::vector<NodeId> m_opened;
    bool m_closing = false;
};
