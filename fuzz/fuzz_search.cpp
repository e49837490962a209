// Fuzzes the catalogue search against a plain loop over the folded text: the first match, the
// count, each match's place and the walk from match to match, while the query is typed.
// Input: a tree.dat, the query (cp1252), and the query's length as the last byte.
// With START_FUZZ_GUARD_PAGE set, the word search also runs over the text store and the
// entries' texts with their ends against an unmapped page, so a read past them faults.
#include "catalogue/catalogue_model.h"
#include "catalogue/catalogue_search.h"
#include "catalogue/folded_needle.h"
#include "catalogue/folded_text.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/guard_page.h"
#include "startup/load_catalogue.h"
#include "toolkit/toolkit_error.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

using NodeId = CatalogueModel::NodeId;

// Enough for thousands of entries, past the count of matches the search keeps for typing on.
constexpr std::size_t kMaxInput = 64u << 10;
// Queries up to this long are checked after every typed byte, longer ones at half and whole.
constexpr std::size_t kTypedByByte = 16;
// The guarded check maps a page pair per entry: only the first ones.
constexpr std::size_t kGuardedEntries = 512;

void check(bool ok) {
    if (!ok) std::abort();
}

std::string foldedCopy(std::string_view text) {
    std::string out;
    for (const char c : text)
        out += static_cast<char>(folded::fold(static_cast<unsigned char>(c)));
    return out;
}

std::vector<std::string> referenceWords(std::string_view query) {
    std::vector<std::string> found(1);
    for (const char c : query) {
        if (c == ' ' || c == '\t')
            found.emplace_back();
        else
            found.back() += static_cast<char>(folded::fold(static_cast<unsigned char>(c)));
    }
    std::erase(found, std::string());
    return found;
}

bool referenceMatch(const std::string& foldedText, const std::vector<std::string>& words) {
    if (words.empty()) return false;
    for (const std::string& word : words)
        if (foldedText.find(word) == std::string::npos) return false;
    return true;
}

void checkQuery(CatalogueSearch& search, const std::vector<std::string>& foldedEntries,
                std::string_view query) {
    const std::vector<std::string> words = referenceWords(query);
    std::vector<NodeId> expected;
    for (std::size_t i = 1; i < foldedEntries.size(); ++i)
        if (referenceMatch(foldedEntries[i], words)) expected.push_back(static_cast<NodeId>(i));

    search.setQuery(query);
    check(search.active() == !words.empty());
    check(search.first() == (expected.empty() ? CatalogueModel::Root : expected.front()));
    while (!search.count(std::chrono::steady_clock::duration::zero())) {
    }
    check(search.total() == expected.size());
    for (std::size_t i = 1; i < foldedEntries.size(); ++i)
        check(search.matches(static_cast<NodeId>(i)) ==
              std::binary_search(expected.begin(), expected.end(), static_cast<NodeId>(i)));
    for (std::size_t i = 0; i < expected.size(); ++i)
        check(search.ordinalOf(expected[i]) == i + 1);
    if (expected.empty()) {
        check(search.next(CatalogueModel::Root) == CatalogueModel::Root);
        check(search.previous(CatalogueModel::Root) == CatalogueModel::Root);
        return;
    }
    check(search.next(CatalogueModel::Root) == expected.front());
    check(search.previous(CatalogueModel::Root) == expected.back());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        check(search.next(expected[i]) == expected[(i + 1) % expected.size()]);
        check(search.previous(expected[i]) ==
              expected[(i + expected.size() - 1) % expected.size()]);
    }
}

// Every hit of each word in the store, and each word's presence in each entry's text, with
// the bytes' ends against the guard page.
void checkGuarded(const CatalogueModel& catalogue, const std::vector<std::string>& foldedEntries,
                  std::string_view query) {
    const std::string_view store = catalogue.textStore();
    const std::string foldedStore = foldedCopy(store);
    const fuzz::GuardedBytes guardedStore(store);
    for (std::string word : referenceWords(query)) {
        const FoldedNeedle needle(word);
        for (std::size_t from = 0;; ++from) {
            const std::size_t hit = needle.findIn(guardedStore.view(), from);
            check(hit == foldedStore.find(word, from));
            if (hit == FoldedNeedle::npos) break;
            from = hit;
        }
        const std::size_t entries = std::min(foldedEntries.size() - 1, kGuardedEntries);
        for (std::size_t i = 1; i <= entries; ++i) {
            const fuzz::GuardedBytes text(catalogue.textOf(static_cast<NodeId>(i)));
            check((needle.findIn(text.view()) != FoldedNeedle::npos) ==
                  (foldedEntries[i].find(word) != std::string::npos));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::bytesOf(data, size);
    if (input.empty() || input.size() > kMaxInput) return 0;
    const std::size_t queryLength = std::min(fuzz::optionByte(input), unsigned(input.size() - 1));
    const std::string_view query = input.substr(input.size() - 1 - queryLength, queryLength);
    CatalogueModel catalogue;
    try {
        loadCatalogueText(std::string(input.substr(0, input.size() - 1 - queryLength)), catalogue);
    } catch (const ToolkitError&) {
        // The level error keeps the entries made before the bad line.
    }
    std::vector<std::string> foldedEntries(catalogue.entryCount() + 1);
    for (std::size_t i = 1; i < foldedEntries.size(); ++i)
        foldedEntries[i] = foldedCopy(catalogue.textOf(static_cast<NodeId>(i)));

    CatalogueSearch search(catalogue);
    if (query.size() <= kTypedByByte) {
        for (std::size_t typed = 0; typed <= query.size(); ++typed)
            checkQuery(search, foldedEntries, query.substr(0, typed));
    } else {
        checkQuery(search, foldedEntries, query.substr(0, query.size() / 2));
        checkQuery(search, foldedEntries, query);
    }
    // Starting over with a shorter query, as after deleting back.
    checkQuery(search, foldedEntries, query.substr(0, query.size() / 3));
    if (std::getenv("START_FUZZ_GUARD_PAGE")) checkGuarded(catalogue, foldedEntries, query);
    return 0;
}
