// Finds an archive entry for a lookup text, built once per opened archive.
#pragma once

#include "from/zip_directory.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

namespace from {

/// Entries grouped by the last component of their name key, so a lookup compares only the
/// entries that share its file name. The program looks up one template per opened archive, so
/// the first lookup walks the entries once and builds nothing; the index is built on the second.
class NameIndex {
public:
    /// Indexes `dir`, which must outlive the index and stay unchanged.
    explicit NameIndex(const ZipDirectory& dir);

    /// The entry for `lookup` (cp1252), letter case ignored: the one whose whole name equals
    /// it, else the one sharing the most trailing path components with it (at least a
    /// non-empty file name), the shallowest on a tie. Among equal matches one whose letter case
    /// is exact wins, and then the first. -1 when none. Safe to call from several threads.
    std::int32_t find(std::string_view lookup) const;

private:
    void build() const;
    std::string_view fileNameOf(std::int32_t entry) const;

    const ZipDirectory& m_dir;
    mutable std::atomic<bool> m_lookedUp{false};
    mutable std::once_flag m_built;
    /// Open addressing: the first entry of each file name, -1 for a free slot; a power of two
    /// at least twice the entries, so every probe sequence ends soon.
    mutable std::vector<std::int32_t> m_firstByFileName;
    mutable std::vector<std::int32_t> m_nextSameFileName; ///< -1 ends a group
};

} // namespace from
