// The catalogue search: the first match found while typing, the rest counted in slices.
#include "catalogue/catalogue_search.h"

#include <algorithm>
#include <bit>

#include "catalogue/folded_text.h"

namespace {

using NodeId = CatalogueModel::NodeId;

// Bytes of the store counted between looks at the clock: a few hundred microseconds.
constexpr std::size_t kCountSlice = std::size_t{1} << 20;
// Entries in a row that hold the scanned word but miss another before the scan turns to the
// next word, which may be rarer: "vorlage 4711" scans for "4711" after a few entries.
constexpr int kMissesBeforeTurning = 8;
// Up to this many matches of a query, typing on looks at them alone instead of the whole store.
constexpr std::size_t kFewMatches = 4096;

} // namespace

CatalogueSearch::CatalogueSearch(const CatalogueModel& catalogue) : m_catalogue(catalogue) {}

void CatalogueSearch::setQuery(std::string_view query) {
    // Typing on only narrows the matches: the first one lies at or after the last first one,
    // and when those were few and all counted, only they need a look.
    const bool narrower = active() && query.starts_with(m_query);
    const NodeId before = m_first;
    std::vector<std::uint64_t> previous;
    if (narrower && counted() && m_total <= kFewMatches) previous = std::move(m_found);
    m_query = query;
    m_needles.clear();
    for (std::string& word : folded::words(query))
        m_needles.emplace_back(std::move(word));
    m_scanned = 0;
    m_misses = 0;
    for (std::size_t i = 1; i < m_needles.size(); ++i)
        if (m_needles[i].size() > m_needles[m_scanned].size()) m_scanned = i;
    m_found.assign((m_catalogue.entryCount() + 1 + 63) / 64, 0);
    m_total = 0;
    m_first = CatalogueModel::Root;
    const std::string_view store = m_catalogue.textStore();
    m_countAt = store.size();
    if (!active()) return;
    if (!previous.empty()) {
        const auto entries = static_cast<NodeId>(m_catalogue.entryCount());
        for (NodeId entry = firstMarked(previous, 1, entries); entry != CatalogueModel::Root;
             entry = firstMarked(previous, entry + 1, entries))
            if (matches(entry)) mark(entry);
        return;
    }
    if (narrower && before == CatalogueModel::Root) return;
    std::size_t offset = narrower ? m_catalogue.textOffsetOf(before) : 0;
    NodeId hint = narrower ? before : 1;
    m_first = scan(offset, store.size(), hint);
    if (m_first == CatalogueModel::Root) return;
    // Nothing before the first match matches: counting starts there.
    m_countAt = m_catalogue.textOffsetOf(m_first);
    m_countHint = m_first;
}

void CatalogueSearch::mark(NodeId entry) {
    m_found[static_cast<std::size_t>(entry) / 64] |= std::uint64_t{1} << (entry % 64);
    if (m_total++ == 0) m_first = entry;
}

bool CatalogueSearch::matches(NodeId entry) const {
    if (!active() || entry == CatalogueModel::Root) return false;
    const std::string_view text = m_catalogue.textOf(entry);
    return std::all_of(m_needles.begin(), m_needles.end(), [text](const FoldedNeedle& word) {
        return word.findIn(text) != FoldedNeedle::npos;
    });
}

bool CatalogueSearch::holdsOtherWords(NodeId entry) const {
    const std::string_view text = m_catalogue.textOf(entry);
    for (std::size_t i = 0; i < m_needles.size(); ++i)
        if (i != m_scanned && m_needles[i].findIn(text) == FoldedNeedle::npos) return false;
    return true;
}

NodeId CatalogueSearch::scan(std::size_t& offset, std::size_t limit, NodeId& hint) {
    const std::string_view store = m_catalogue.textStore();
    while (offset < limit) {
        const FoldedNeedle& word = m_needles[m_scanned];
        const std::size_t hit =
            word.findIn(store.substr(0, std::min(store.size(), limit + word.size() - 1)), offset);
        if (hit == FoldedNeedle::npos) break;
        hint = m_catalogue.entryAt(hit, hint);
        const std::size_t end = m_catalogue.textOffsetOf(hint) + m_catalogue.textOf(hint).size();
        if (hit + word.size() > end) { // runs on into the next entry's text
            offset = hit + 1;
            continue;
        }
        offset = end;
        if (holdsOtherWords(hint)) {
            m_misses = 0;
            return hint;
        }
        if (++m_misses >= kMissesBeforeTurning) {
            m_misses = 0;
            m_scanned = (m_scanned + 1) % m_needles.size();
        }
    }
    offset = std::max(offset, limit); // past the limit already when an entry ran over it
    return CatalogueModel::Root;
}

bool CatalogueSearch::count(std::chrono::steady_clock::duration budget) {
    const auto start = std::chrono::steady_clock::now();
    const std::size_t size = m_catalogue.textStore().size();
    while (!counted()) {
        const std::size_t limit = std::min(size, m_countAt + kCountSlice);
        NodeId entry = scan(m_countAt, limit, m_countHint);
        for (; entry != CatalogueModel::Root; entry = scan(m_countAt, limit, m_countHint))
            mark(entry);
        if (std::chrono::steady_clock::now() - start >= budget) break;
    }
    return counted();
}

std::size_t CatalogueSearch::ordinalOf(NodeId entry) const {
    const auto id = static_cast<std::size_t>(entry);
    std::size_t before = 0;
    for (std::size_t word = 0; word < id / 64; ++word)
        before += static_cast<std::size_t>(std::popcount(m_found[word]));
    const std::uint64_t below = (std::uint64_t{1} << (id % 64)) - 1;
    return before + static_cast<std::size_t>(std::popcount(m_found[id / 64] & below)) + 1;
}

NodeId CatalogueSearch::firstMarked(const std::vector<std::uint64_t>& found, NodeId from,
                                    NodeId to) {
    for (NodeId at = from; at <= to;) {
        const std::uint64_t bits = found[static_cast<std::size_t>(at) / 64] >> (at % 64);
        if (bits == 0) {
            at = (at / 64 + 1) * 64;
            continue;
        }
        at += std::countr_zero(bits);
        return at <= to ? at : CatalogueModel::Root;
    }
    return CatalogueModel::Root;
}

NodeId CatalogueSearch::lastMarked(NodeId from, NodeId to) const {
    for (NodeId at = to; at >= from;) {
        const std::uint64_t bits = m_found[static_cast<std::size_t>(at) / 64] << (63 - at % 64);
        if (bits == 0) {
            at = at / 64 * 64 - 1;
            continue;
        }
        at -= std::countl_zero(bits);
        return at >= from ? at : CatalogueModel::Root;
    }
    return CatalogueModel::Root;
}

NodeId CatalogueSearch::next(NodeId entry) {
    count(std::chrono::steady_clock::duration::max());
    const auto entries = static_cast<NodeId>(m_catalogue.entryCount());
    const NodeId after = firstMarked(m_found, entry + 1, entries);
    return after != CatalogueModel::Root ? after
                                         : firstMarked(m_found, 1, std::max<NodeId>(entry, 1));
}

NodeId CatalogueSearch::previous(NodeId entry) {
    count(std::chrono::steady_clock::duration::max());
    const auto entries = static_cast<NodeId>(m_catalogue.entryCount());
    const NodeId start = entry == CatalogueModel::Root ? entries + 1 : entry;
    const NodeId before = lastMarked(1, start - 1);
    return before != CatalogueModel::Root ? before : lastMarked(start, entries);
}
