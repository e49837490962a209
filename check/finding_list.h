// A check's findings in report order: the few about whole files and lines, kept with their
// messages, merged with the template entries' many, whose messages are made as they are read.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "check/entry_findings.h"
#include "check/findings.h"

namespace check {

class FindingList {
public:
    /// Reads the findings in report order, each made whole when it is reached.
    class Iterator {
    public:
        using value_type = Finding;
        using difference_type = std::ptrdiff_t;
        using reference = Finding;
        using iterator_category = std::input_iterator_tag;

        struct Arrow {
            Finding finding;
            const Finding* operator->() const { return &finding; }
        };

        Finding operator*() const;
        /// The group and kind of the finding reached, without making its message.
        Group group() const;
        std::string_view kind() const;
        Arrow operator->() const { return {**this}; }
        Iterator& operator++();
        Iterator operator++(int) {
            Iterator was = *this;
            ++*this;
            return was;
        }
        bool operator==(const Iterator& other) const = default;

    private:
        friend class FindingList;
        enum class From { Others, Templates, Previews, End };
        From next() const;

        const FindingList* m_list = nullptr;
        std::size_t m_others = 0;
        std::array<std::size_t, 2> m_entries{};
    };

    FindingList() = default;
    // A copy holds the same findings but is bound to no entries until its report binds it.
    FindingList(const FindingList& other) : m_held(other.m_held) {}
    FindingList(FindingList&& other) noexcept : m_held(std::move(other.m_held)) {}
    FindingList& operator=(const FindingList& other) {
        m_held = other.m_held;
        return *this;
    }
    FindingList& operator=(FindingList&& other) noexcept {
        m_held = std::move(other.m_held);
        return *this;
    }
    ~FindingList() = default;

    /// A finding about a file or one of its lines.
    void push_back(Finding finding) { m_held.others.push_back(std::move(finding)); }
    /// A template entry's finding.
    void add(EntryFinding finding);
    /// Room for `count` entry findings in each of their groups.
    void reserveEntryFindings(std::size_t count);

    Iterator begin() const;
    Iterator end() const;
    Finding front() const { return *begin(); }
    bool empty() const { return size() == 0; }
    std::size_t size() const;
    std::size_t count(Severity severity) const;

    /// The findings about files and lines, to be put in report order.
    std::vector<Finding>& others() { return m_held.others; }
    EntryContext& context() { return m_held.context; }
    /// The template entries the entry findings refer to; set again wherever the report moves.
    void bind(const std::vector<TemplateEntry>* templates) { m_templates = templates; }

private:
    struct Held {
        std::vector<Finding> others;
        // Entry findings by group, templates then previews, each in line order as found.
        std::array<std::vector<EntryFinding>, 2> entries;
        std::array<std::array<std::size_t, 3>, 2> severities{};
        EntryContext context;
    };
    Held m_held;
    const std::vector<TemplateEntry>* m_templates = nullptr;
};

} // namespace check
