// Handles are the lowest free slot, counted from 1, so they stay small integers.
#include "from/archive_table.h"

#include <mutex>
#include <vector>

namespace from {
namespace {

// Each open archive holds a file descriptor; the program keeps one open at a time, and a
// caller that never closes should not exhaust the process's descriptors (1024 by default).
constexpr std::size_t kMaxOpenArchives = 256;

std::mutex tableMutex;
std::vector<std::shared_ptr<const Archive>> table; // slot i holds handle i + 1

} // namespace

std::int32_t addArchive(std::unique_ptr<Archive> archive) {
    const std::lock_guard lock(tableMutex);
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (!table[i]) {
            table[i] = std::move(archive);
            return static_cast<std::int32_t>(i + 1);
        }
    }
    if (table.size() >= kMaxOpenArchives) return 0;
    table.push_back(std::move(archive));
    return static_cast<std::int32_t>(table.size());
}

std::shared_ptr<const Archive> findArchive(std::int32_t handle) {
    const std::lock_guard lock(tableMutex);
    if (handle < 1 || static_cast<std::size_t>(handle) > table.size()) return nullptr;
    return table[static_cast<std::size_t>(handle) - 1];
}

bool removeArchive(std::int32_t handle) {
    std::shared_ptr<const Archive> closing;
    {
        const std::lock_guard lock(tableMutex);
        if (handle < 1 || static_cast<std::size_t>(handle) > table.size()) return false;
        closing = std::move(table[static_cast<std::size_t>(handle) - 1]);
    }
    return closing != nullptr;
}

} // namespace from
