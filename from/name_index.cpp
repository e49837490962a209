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

std::size_t foldedHash(std::string_view key) {
    // FNV-1a over the folded bytes.
    std::size_t hash = 14695981039346656037ull;
    for (const char c : key)
        hash = (hash ^ static_cast<unsigned char>(foldedKeyByte(c))) * 1099511628211ull;
    return hash;
}

bool foldedEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldedKeyByte(a[i]) != foldedKeyByte(b[i])) return false;
    return true;
}

} // namespace

NameIndex::NameIndex(const ZipDirectory& dir) : m_dir(dir) {}

std::string_view NameIndex::fileNameOf(std::int32_t entry) const {
    return lastComponent(m_dir.key(m_dir.entries[static_cast<std::size_t>(entry)]));
}

void NameIndex::build() const {
    const std::size_t count = m_dir.entries.size();
    std::size_t slots = 16;
    while (slots < 2 * count)
        slots *= 2;
    m_firstByFileName.assign(slots, -1);
    m_nextSameFileName.assign(count, -1);
    // Backwards, so that each group ends up in the order of the directory.
    for (std::size_t i = count; i-- > 0;) {
        const auto name = fileNameOf(static_cast<std::int32_t>(i));
        for (std::size_t slot = foldedHash(name) & (slots - 1);; slot = (slot + 1) & (slots - 1)) {
            std::int32_t& first = m_firstByFileName[slot];
            if (first < 0 || foldedEqual(fileNameOf(first), name)) {
                m_nextSameFileName[i] = first;
                first = static_cast<std::int32_t>(i);
                break;
            }
        }
    }
}

std::int32_t NameIndex::find(std::string_view lookup) const {
    const std::string key = lookupKey(lookup);
    const auto fileName = lastComponent(key);
    Match best;
    bool bestWhole = false;
    // Weighs one entry of the lookup's file name; true when it is the exact match.
    const auto weigh = [&](std::int32_t i) {
        const auto stored = m_dir.key(m_dir.entries[static_cast<std::size_t>(i)]);
        if (stored == key) return true;
        const bool whole = foldedEqual(stored, key);
        const Shared shared = sharedTrailingComponents(stored, key);
        if (!whole && (fileName.empty() || shared.components == 0)) return false;
        const Match match{i, shared.components, depth(stored), shared.exactCase};
        if (best.index < 0 || best.beatenBy(match, bestWhole, whole)) {
            best = match;
            bestWhole = whole;
        }
        return false;
    };
    if (!m_lookedUp.exchange(true)) {
        const auto count = static_cast<std::int32_t>(m_dir.entries.size());
        for (std::int32_t i = 0; i < count; ++i)
            if (foldedEqual(fileNameOf(i), fileName) && weigh(i)) return i;
        return best.index;
    }
    std::call_once(m_built, [this] { build(); });
    const std::size_t mask = m_firstByFileName.size() - 1;
    std::int32_t group = -1;
    for (std::size_t slot = foldedHash(fileName) & mask; m_firstByFileName[slot] >= 0;
         slot = (slot + 1) & mask) {
        if (foldedEqual(fileNameOf(m_firstByFileName[slot]), fileName)) {
            group = m_firstByFileName[slot];
            break;
        }
    }
    for (std::int32_t i = group; i >= 0; i = m_nextSameFileName[static_cast<std::size_t>(i)])
        if (weigh(i)) return i;
    return best.index;
}

} // namespace from
