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

    /// The entries' texts, without indentation and line ends, are kept as 32-bit offsets.
    static constexpr std::size_t MaxTextBytes = UINT32_MAX;

    /// Removes every entry, takes `text` as the store of the entries' texts, and holds back
    /// views until endLoad(). `expectedEntries` only reserves memory.
    void beginLoad(std::string text, std::size_t expectedEntries);
    /// The text handed to beginLoad, into which append() takes views.
    std::string_view loadedText() const { return m_text; }
    /// Appends an entry as the last child of `parent`. `text` is a view into loadedText() that
    /// starts after the end of the previous entry's text: the store is compacted as entries
    /// arrive. Throws std::bad_alloc when the texts exceed MaxTextBytes.
    NodeId append(NodeId parent, std::string_view text);
    /// Publishes the appended entries to the views.
    void endLoad();

    NodeId parentOf(NodeId id) const { return m_nodes[static_cast<std::size_t>(id)].parent; }
    /// 0 for top-level entries, -1 for the invisible root.
    int levelOf(NodeId id) const;
    std::string_view textOf(NodeId id) const;
    NodeId idOf(const QModelIndex& index) const;
    QModelIndex indexOf(NodeId id) const;
    /// Entries without the invisible root.
    std::size_t entryCount() const { return m_nodes.size() - 1; }
    /// Every entry's text end to end, in file order: entry n + 1's text follows entry n's.
    std::string_view textStore() const { return m_text; }
    /// Where the entry's text starts in textStore().
    std::size_t textOffsetOf(NodeId id) const {
        return m_nodes[static_cast<std::size_t>(id)].textOffset;
    }
    /// The entry whose text holds byte `offset` of textStore(). The search starts from
    /// `hint`, an entry that starts at or before that byte, and is quickest when it lies near.
    NodeId entryAt(std::size_t offset, NodeId hint = 1) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // 24 bytes an entry: a million entries cost 24 MB besides their text.
    struct Node {
        std::uint32_t textOffset;
        std::uint32_t textLength;
        NodeId parent;
        std::int32_t row;
        std::uint32_t firstChildSlot;
        std::int32_t childCount;
    };

    void indexChildren();

    std::vector<Node> m_nodes;
    std::string m_text;
    // Children of every node, each node's in file order, found through firstChildSlot.
    std::vector<NodeId> m_childSlots;
    std::size_t m_stored = 0; // bytes of m_text that hold entries' texts while loading
    bool m_loading = false;
};
