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

struct Shared {
    int components = 0;
    bool exactCase = true; ///< the shared components match letter for letter
};

// How many whole components the two keys share at their ends, letter case ignored.
Shared sharedTrailingComponents(std::string_view a, std::string_view b) {
    Shared shared;
    std::size_t i = a.size(), j = b.size();
    bool exact = true;
    while (true) {
        while (i > 0 && j > 0 && a[i - 1] != '/' &&
               foldedKeyByte(a[i - 1]) == foldedKeyByte(b[j - 1])) {
            exact = exact && a[i - 1] == b[j - 1];
            --i;
            --j;
        }
        const bool aStart = i == 0 || a[i - 1] == '/';
        const bool bStart = j == 0 || b[j - 1] == '/';
        if (!aStart || !bStart) return shared;
        ++shared.components;
        shared.exactCase = exact;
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

struct Match {
    std::int32_t index = -1;
    int components = 0;
    int depth = 0;
    bool exactCase = false;

    // Whole names first, then more shared components, then the shallower name, then exact
    // letter case; the first entry keeps its place among equals.
    bool beatenBy(const Match& other, bool whole, bool otherWhole) const {
        if (whole != otherWhole) return otherWhole;
        if (other.components != components) return other.components > components;
        if (other.depth != depth) return other.depth < depth;
        return other.exactCase && !exactCase;
    }
};

} // namespace

std::size_t NameIndex::FoldedHash::operator()(std::string_view key) const {
    // FNV-1a over the folded bytes.
    std::size_t hash = 14695981039346656037ull;
    for (const char c : key)
        hash = (hash ^ static_cast<unsigned char>(foldedKeyByte(c))) * 1099511628211ull;
    return hash;
}

bool NameIndex::FoldedEqual::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldedKeyByte(a[i]) != foldedKeyByte(b[i])) return false;
    return true;
}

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
    Match best;
    bool bestWhole = false;
    for (std::int32_t i = group->second; i >= 0; i = m_nextSameFileName[i]) {
        const auto stored = m_dir.key(m_dir.entries[static_cast<std::size_t>(i)]);
        if (stored == key) return i;
        const bool whole = FoldedEqual{}(stored, key);
        const Shared shared = sharedTrailingComponents(stored, key);
        if (!whole && (fileName.empty() || shared.components == 0)) continue;
        const Match match{i, shared.components, depth(stored), shared.exactCase};
        if (best.index < 0 || best.beatenBy(match, bestWhole, whole)) {
            best = match;
            bestWhole = whole;
        }
    }
    return best.index;
}

} // namespace from
