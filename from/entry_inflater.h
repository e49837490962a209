// Inflates a deflated entry in one pass into a block of its known size.
#pragma once

#include "from/zip_directory.h"

#include <cstdint>
#include <vector>

namespace from {

/// Whether `entry` (its central directory record is `record`) is one inflateEntry takes:
/// deflated, not encrypted, not empty, and not padded beyond what deflate ever needs.
bool inflatable(const ZipEntry& entry, const std::vector<unsigned char>& record);

enum class Inflated {
    whole,   ///< the stream filled `out` exactly and its CRC-32 matches the record's
    damaged, ///< anything else that was read
    noRoom,  ///< the compressed stream could not be held in memory; nothing was read
};

/// Inflates `entry` of the archive open as `fd` into `out`, exactly `entry.size` bytes.
Inflated inflateEntry(int fd, const ZipEntry& entry, const std::vector<unsigned char>& record,
                      unsigned char* out);

} // namespace from
