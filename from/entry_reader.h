// Reads one entry's bytes through libzip into a memory block.
#pragma once

#include "from/zip_directory.h"
#include "platform/windows_types.h"

namespace from {

/// The bytes of `entry` of the archive open as `fd`, in a new block of exactly its length.
/// An empty block when the entry cannot be read or is damaged (CRC, size, method, password);
/// nullptr when it is too big to be held (see from.h).
HGLOBAL readEntry(int fd, const ZipDirectory& dir, const ZipEntry& entry);

} // namespace from
