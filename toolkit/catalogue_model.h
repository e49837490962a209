// The catalogue tree's entries: one flat vector of nodes, not an item object per entry, so
// that catalogues of a million entries load and paint quickly in little memory.
#pragma once

#include <QAbstractItemModel>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CatalogueModel final : public QAbstractItemModel {
public:
    using NodeId = std::int32_t;
    static constexpr NodeId Root = 0;

    explicit CatalogueModel(QObject* parent = nullptr);

    /// Removes every entry and holds back views until endLoad(); entries are then appended.
    void beginLoad();
    /// Appends an entry with `text` (cp1252) as the last child of `parent`; returns its id.
    NodeId append(NodeId parent, std::string_view text);
    /// Publishes the appended entries to the views.
    void endLoad();

    NodeId parentOf(NodeId id) const { return m_nodes[static_cast<std::size_t>(id)].parent; }
    /// 0 for top-level entries, -1 for the invisible root.
    int levelOf(NodeId id) const { return m_nodes[static_cast<std::size_t>(id)].level; }
    std::string_view textOf(NodeId id) const;
    NodeId idOf(const QModelIndex& index) const;
    QModelIndex indexOf(NodeId id) const;
    /// Entries without the invisible root.
    std::size_t entryCount() const { return m_nodes.size() - 1; }

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Node {
        std::size_t textOffset;
        std::uint32_t textLength;
        NodeId parent;
        std::int32_t level;
        std::int32_t row;
        std::uint32_t firstChildSlot;
        std::int32_t childCount;
    };

    void indexChildren();

    std::vector<Node> m_nodes;
    std::string m_text;
    // Children of every node, each node's in file order, found through firstChildSlot.
    std::vector<NodeId> m_childSlots;
    bool m_loading = false;
};
