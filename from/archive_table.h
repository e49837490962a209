// The archives open in this process, by handle.
#pragma once

#include "from/archive.h"

#include <cstdint>
#include <memory>

namespace from {

/// Adds `archive` and returns its handle (1 or more), or 0 when the table is full.
std::int32_t addArchive(std::unique_ptr<Archive> archive);
/// The archive behind `handle`, or nullptr; it stays alive while the caller holds it.
std::shared_ptr<const Archive> findArchive(std::int32_t handle);
/// Removes the archive behind `handle`; false when there was none.
bool removeArchive(std::int32_t handle);

} // namespace from
