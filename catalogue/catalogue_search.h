// Finding catalogue entries by typed words: the model's text store is searched directly, with
// no item and no index per entry; the matches are counted on in slices, one bit an entry.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_model.h"
#include "catalogue/folded_needle.h"

class CatalogueSearch {
public:
    using NodeId = CatalogueModel::NodeId;

    /// The catalogue must outlive the search and must not be loaded again while it lasts.
    explicit CatalogueSearch(const CatalogueModel& catalogue);

    /// Takes the typed query (cp1252). An entry matches when its text holds every word of it
    /// (see folded::words), in any order. Finds the first match at once; the count starts over.
    void setQuery(std::string_view query);
    /// Whether the query holds a word at all.
    bool active() const { return !m_needles.empty(); }
    /// The first matching entry in file order; Root when none matches or nothing is asked.
    NodeId first() const { return m_first; }
    /// Whether `entry`'s text holds every word of the query.
    bool matches(NodeId entry) const;

    /// Counts on for about `budget`; true once every entry has been looked at.
    bool count(std::chrono::steady_clock::duration budget);
    bool counted() const { return m_countAt >= m_catalogue.textStore().size(); }
    /// The number of matching entries, once counted().
    std::size_t total() const { return m_total; }
    /// The place (from 1) of a matching entry among all matches, once counted().
    std::size_t ordinalOf(NodeId entry) const;
    /// The next matching entry after `entry` in file order, or before it, going round at the
    /// ends; Root when nothing matches. Finishes counting first.
    NodeId next(NodeId entry);
    NodeId previous(NodeId entry);

private:
    /// The first matching entry that a hit of the scanned word starting at or after `offset`
    /// and before `limit` lies in; moves `offset` past it (to `limit` when there is none).
    /// `hint` is an entry starting at or before `offset`.
    NodeId scan(std::size_t& offset, std::size_t limit, NodeId& hint);
    bool holdsOtherWords(NodeId entry) const;
    /// Counts `entry` as a match; the first one counted is first().
    void mark(NodeId entry);
    /// The first or last entry counted as a match from `from` to `to`; Root when none.
    static NodeId firstMarked(const std::vector<std::uint64_t>& found, NodeId from, NodeId to);
    NodeId lastMarked(NodeId from, NodeId to) const;

    const CatalogueModel& m_catalogue;
    std::string m_query;
    std::vector<FoldedNeedle> m_needles;
    std::size_t m_scanned = 0; // the word whose hits the scan looks for
    int m_misses = 0;          // entries in a row that held it but not every other word
    NodeId m_first = CatalogueModel::Root;
    std::vector<std::uint64_t> m_found; // one bit per entry id, set for matches counted
    std::size_t m_total = 0;
    std::size_t m_countAt = 0; // the store's byte up to which matches are counted
    NodeId m_countHint = 1;
};
