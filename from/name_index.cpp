// The lookup rule: whole path first, then the longest run of trailing path components.
#include "from/name_index.h"

#include "from/name_key.h"

#include <string>

namespace from {
namespace {

std::string_view lastComponent(std::string_view key) {
    const auto slash = key.rfind('/');
    return slash == std::string_view::npos ? key : key.substr(slash + 1);
}

// How many whole components the two keys share at their ends.
int sharedTrailingComponents(std::string_view a, std::string_view b) {
    int shared = 0;
    std::size_t i = a.size(), j = b.size();
    while (true) {
        while (i > 0 && j > 0 && a[i - 1] == b[j - 1] && a[i - 1] != '/') {
            --i;
            --j;
        }
        const bool aStart = i == 0 || a[i - 1] == '/';
        const bool bStart = j == 0 || b[j - 1] == '/';
        if (!aStart || !bStart) return shared;
        ++shared;
        if (i == 0 || j == 0) return shared;
        --i;
        --j;
    }
}

int depth(std::string_view key) {
    int n = 1;
    for (char c : key)
        n += c == '/';
    return n;
}

} // namespace

NameIndex::NameIndex(const ZipDirectory& dir)
    : m_dir(dir), m_nextSameFileName(dir.entries.size(), -1) {
    m_firstByFileName.reserve(dir.entries.size());
    for (std::size_t i = dir.entries.size(); i-- > 0;) {
        const auto name = lastComponent(dir.key(dir.entries[i]));
        auto [it, added] = m_firstByFileName.try_emplace(name, static_cast<std::int32_t>(i));
        if (!added) {
            m_nextSameFileName[i] = it->second;
            it->second = static_cast<std::int32_t>(i);
        }
    }
}

std::int32_t NameIndex::find(std::string_view lookup) const {
    const std::string key = lookupKey(lookup);
    const auto fileName = lastComponent(key);
    const auto group = m_firstByFileName.find(fileName);
    if (group == m_firstByFileName.end()) return -1;
    std::int32_t best = -1;
    int bestShared = 0, bestDepth = 0;
    for (std::int32_t i = group->second; i >= 0; i = m_nextSameFileName[i]) {
        const auto stored = m_dir.key(m_dir.entries[static_cast<std::size_t>(i)]);
        if (stored == key) return i;
        if (fileName.empty()) continue;
        const int shared = sharedTrailingComponents(stored, key);
        const int storedDepth = depth(stored);
        if (shared > bestShared || (shared == bestShared && storedDepth < bestDepth)) {
            best = i;
            bestShared = shared;
            bestDepth = storedDepth;
        }
    }
    return best;
}

} // namespace from
