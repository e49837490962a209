// Inflates a deflated entry in one pass into a block of its known size.
#pragma once

#include "from/zip_directory.h"

#include <cstdint>
#include <vector>

namespace from {

/// Whether `entry` (its central directory record is `record`) is one inflateEntry takes:
/// deflated, not encrypted, not empty, and not padded beyond what deflate ever needs.
bool inflatable(const ZipEntry& entry, const std::vector<unsigned char>& record);

/// Inflates `entry` of the archive open as `fd` into `out`, exactly `entry.size` bytes; true
/// only when the stream fills `out` exactly and its CRC-32 matches the one in `record`.
bool inflateEntry(int fd, const ZipEntry& entry, const std::vector<unsigned char>& record,
                  unsigned char* out);

} // namespace from
