// The catalogue's flat node vector and its item-model view.
#include "catalogue/catalogue_model.h"

#include "toolkit/ansi_text.h"

#include <algorithm>
#include <cstring>
#include <new>

CatalogueModel::CatalogueModel(QObject* parent) : QAbstractItemModel(parent) {
    m_nodes.push_back({0, 0, -1, -1, 0, 0});
}

void CatalogueModel::beginLoad(std::string text, std::size_t expectedEntries) {
    // Reserved before the views are held back: a reservation that fails leaves them as they were.
    std::vector<Node> nodes;
    nodes.reserve(expectedEntries + 1);
    beginResetModel();
    m_loading = true;
    m_nodes = std::move(nodes);
    m_nodes.push_back({0, 0, -1, -1, 0, 0});
    m_text = std::move(text);
    m_stored = 0;
    m_childSlots.clear();
}

CatalogueModel::NodeId CatalogueModel::append(NodeId parent, std::string_view text) {
    if (text.size() > MaxTextBytes - m_stored) throw std::bad_alloc();
    // Indentation and line ends are squeezed out, so a catalogue nested deep, whose file is
    // mostly indentation, keeps only its texts.
    char* store = m_text.data() + m_stored;
    if (text.data() != store) std::memmove(store, text.data(), text.size());
    Node& up = m_nodes[static_cast<std::size_t>(parent)];
    const Node node{static_cast<std::uint32_t>(m_stored),
                    static_cast<std::uint32_t>(text.size()),
                    parent,
                    up.childCount,
                    0,
                    0};
    m_stored += text.size();
    ++up.childCount;
    m_nodes.push_back(node);
    return static_cast<NodeId>(m_nodes.size() - 1);
}

int CatalogueModel::levelOf(NodeId id) const {
    int level = -1;
    for (NodeId at = id; at != Root; at = parentOf(at))
        ++level;
    return level;
}

void CatalogueModel::endLoad() {
    m_text.resize(m_stored);
    // Give back the squeezed-out bytes only when they were most of the file; copying the texts
    // of an ordinary catalogue would cost more than it saves.
    if (m_text.capacity() > 2 * m_text.size() + 4096) m_text.shrink_to_fit();
    indexChildren();
    m_loading = false;
    endResetModel();
}

void CatalogueModel::indexChildren() {
    std::uint32_t slot = 0;
    for (Node& node : m_nodes) {
        node.firstChildSlot = slot;
        slot += static_cast<std::uint32_t>(node.childCount);
    }
    m_childSlots.assign(slot, 0);
    // Nodes arrive in file order, so each child lands at its row within its parent.
    for (std::size_t id = 1; id < m_nodes.size(); ++id) {
        const Node& node = m_nodes[id];
        const Node& up = m_nodes[static_cast<std::size_t>(node.parent)];
        m_childSlots[up.firstChildSlot + static_cast<std::uint32_t>(node.row)] =
            static_cast<NodeId>(id);
    }
}

std::string_view CatalogueModel::textOf(NodeId id) const {
    const Node& node = m_nodes[static_cast<std::size_t>(id)];
    return std::string_view(m_text).substr(node.textOffset, node.textLength);
}

CatalogueModel::NodeId CatalogueModel::entryAt(std::size_t offset, NodeId hint) const {
    // Texts lie in id order, so the entry is the last one starting at or before the byte (an
    // empty entry starts where the next one does). Galloping from the hint keeps a walk
    // through the store at a few steps an entry.
    std::size_t low = static_cast<std::size_t>(std::max<NodeId>(hint, 1));
    std::size_t step = 1;
    while (low + step < m_nodes.size() && m_nodes[low + step].textOffset <= offset) {
        low += step;
        step *= 2;
    }
    const auto end =
        m_nodes.begin() + static_cast<std::ptrdiff_t>(std::min(low + step + 1, m_nodes.size()));
    const auto after =
        std::upper_bound(m_nodes.begin() + static_cast<std::ptrdiff_t>(low), end, offset,
                         [](std::size_t at, const Node& node) { return at < node.textOffset; });
    return static_cast<NodeId>(after - m_nodes.begin() - 1);
}

CatalogueModel::NodeId CatalogueModel::idOf(const QModelIndex& index) const {
    return index.isValid() ? static_cast<NodeId>(index.internalId()) : Root;
}

QModelIndex CatalogueModel::indexOf(NodeId id) const {
    if (id == Root) return {};
    return createIndex(m_nodes[static_cast<std::size_t>(id)].row, 0, static_cast<quintptr>(id));
}

QModelIndex CatalogueModel::index(int row, int column, const QModelIndex& parent) const {
    if (m_loading || column != 0 || row < 0) return {};
    const Node& up = m_nodes[static_cast<std::size_t>(idOf(parent))];
    if (row >= up.childCount) return {};
    const NodeId id = m_childSlots[up.firstChildSlot + static_cast<std::uint32_t>(row)];
    return createIndex(row, 0, static_cast<quintptr>(id));
}

QModelIndex CatalogueModel::parent(const QModelIndex& child) const {
    if (!child.isValid()) return {};
    return indexOf(parentOf(idOf(child)));
}

int CatalogueModel::rowCount(const QModelIndex& parent) const {
    if (m_loading || parent.column() > 0) return 0;
    return m_nodes[static_cast<std::size_t>(idOf(parent))].childCount;
}

int CatalogueModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool CatalogueModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant CatalogueModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    return ansi::toDisplay(textOf(idOf(index)));
}

Qt::ItemFlags CatalogueModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
