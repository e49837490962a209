// Merging the two kinds of findings into report order: by group, then by line.
#include "check/finding_list.h"

#include "check/medium_report.h"
#include "platform/large_pages.h"

namespace check {
namespace {

// Keeps findings in three sequences, one about files and lines and two about template entries, and
// merges them while they are read instead of sorting them together. An Iterator holds one position
// per sequence; next() picks the sequence whose head comes first, and reading, group(), kind() and
// ++ all ask it, so they agree on the current finding. The result is in report order only if each
// sequence already is. bind() must have set the template entries before entry findings are
// iterated, since their line numbers are looked up there.
std::size_t slotOf(Group group) {
    return group == Group::Templates ? 0 : 1;
}

} // namespace

void FindingList::add(EntryFinding finding) {
    const std::size_t slot = slotOf(groupOf(finding.fault));
    m_held.entries[slot].push_back(finding);
    // Tallied on adding, so count() needs no pass over the entry findings. The severity's value is
    // the index, so the array needs a place for each enumerator.
    ++m_held.severities[slot][static_cast<std::size_t>(severityOf(finding.fault))];
}

void FindingList::reserveEntryFindings(std::size_t count) {
    for (auto& list : m_held.entries) {
        list.reserve(list.size() + count);
        // Follows the reserve, which may move the list to new storage.
        adviseLargePagesFor(list);
    }
}

FindingList::Iterator FindingList::begin() const {
    Iterator at;
    at.m_list = this;
    return at;
}

// Each ++ advances one position by one, so iteration arrives at exactly these sizes; a finding
// added later makes an earlier end() stale.
FindingList::Iterator FindingList::end() const {
    Iterator at;
    at.m_list = this;
    at.m_others = m_held.others.size();
    at.m_entries = {m_held.entries[0].size(), m_held.entries[1].size()};
    return at;
}

std::size_t FindingList::size() const {
    return m_held.others.size() + m_held.entries[0].size() + m_held.entries[1].size();
}

std::size_t FindingList::count(Severity severity) const {
    const auto s = static_cast<std::size_t>(severity);
    std::size_t n = m_held.severities[0][s] + m_held.severities[1][s];
    // Counted afresh, as others() lets callers change these findings directly.
    for (const Finding& f : m_held.others)
        n += f.severity == severity;
    return n;
}

// The earliest of the three heads by group and line; on a tie a finding about the file comes
// first, as it was found before the entries were checked.
FindingList::Iterator::From FindingList::Iterator::next() const {
    From best = From::End;
    Group group{};
    int line = 0;
    const auto take = [&](From from, Group g, int l) {
        if (best == From::End || g < group || (g == group && l < line)) {
            best = from;
            group = g;
            line = l;
        }
    };
    if (m_others < m_list->m_held.others.size()) {
        const Finding& f = m_list->m_held.others[m_others];
        take(From::Others, f.group, f.line);
    }
    const Group groups[] = {Group::Templates, Group::Previews};
    for (std::size_t slot = 0; slot < 2; ++slot)
        if (m_entries[slot] < m_list->m_held.entries[slot].size()) {
            const EntryFinding& e = m_list->m_held.entries[slot][m_entries[slot]];
            take(slot == 0 ? From::Templates : From::Previews, groups[slot],
                 (*m_list->m_templates)[e.entry].line);
        }
    return best;
}

// Must not be called at the end, where no sequence has a head to read.
Finding FindingList::Iterator::operator*() const {
    const From from = next();
    if (from == From::Others) return m_list->m_held.others[m_others];
    const std::size_t slot = from == From::Templates ? 0 : 1;
    const EntryFinding& e = m_list->m_held.entries[slot][m_entries[slot]];
    return describe(e, (*m_list->m_templates)[e.entry], m_list->m_held.context);
}

Group FindingList::Iterator::group() const {
    switch (next()) {
    case From::Others:
        return m_list->m_held.others[m_others].group;
    case From::Templates:
        return Group::Templates;
    case From::Previews:
    case From::End:
        break;
    }
    return Group::Previews;
}

std::string_view FindingList::Iterator::kind() const {
    const From from = next();
    if (from == From::Others) return m_list->m_held.others[m_others].kind;
    if (from == From::End) return {};
    const std::size_t slot = from == From::Templates ? 0 : 1;
    return kindOf(m_list->m_held.entries[slot][m_entries[slot]].fault);
}

FindingList::Iterator& FindingList::Iterator::operator++() {
    switch (next()) {
    case From::Others:
        ++m_others;
        break;
    case From::Templates:
        ++m_entries[0];
        break;
    case From::Previews:
        ++m_entries[1];
        break;
    case From::End:
        break;
    }
    return *this;
}

} // namespace check
