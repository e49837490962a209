// Reads one entry's bytes through libzip into a memory block.
#pragma once

#include "from/zip_directory.h"
#include "platform/windows_types.h"

#include <cstdint>

namespace from {

/// A retrieved entry: the block handed out and what From_GetLastError reports for it.
struct RetrievedEntry {
    HGLOBAL block = nullptr;
    std::int32_t outcome = 0;
};

/// The bytes of `entry` of the archive open as `fd`, in a new block of exactly its length.
/// An empty block, FROM_ENTRY_UNREADABLE, when the entry cannot be read or is damaged (CRC,
/// size, overlap, method, password); nullptr, FROM_ENTRY_TOO_BIG, when it is too big to be
/// held (see from.h).
RetrievedEntry readEntry(int fd, const ZipDirectory& dir, const ZipEntry& entry);

/// An empty block that stands for an entry that could not be read.
RetrievedEntry unreadableEntry();

} // namespace from
