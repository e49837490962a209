// Finds an archive entry for a lookup text, built once per opened archive.
#pragma once

#include "from/zip_directory.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace from {

/// Entries grouped by the last component of their name key, so a lookup compares only the
/// entries that share its file name.
class NameIndex {
public:
    /// Indexes `dir`, which must outlive the index and stay unchanged.
    explicit NameIndex(const ZipDirectory& dir);

    /// The entry for `lookup` (cp1252), letter case ignored: the one whose whole name equals
    /// it, else the one sharing the most trailing path components with it (at least a
    /// non-empty file name), the shallowest on a tie. Among equal matches one whose letter case
    /// is exact wins, and then the first. -1 when none.
    std::int32_t find(std::string_view lookup) const;

private:
    struct FoldedHash {
        std::size_t operator()(std::string_view key) const;
    };
    struct FoldedEqual {
        bool operator()(std::string_view a, std::string_view b) const;
    };

    const ZipDirectory& m_dir;
    std::unordered_map<std::string_view, std::int32_t, FoldedHash, FoldedEqual> m_firstByFileName;
    std::vector<std::int32_t> m_nextSameFileName; ///< -1 ends a group
};

} // namespace from
