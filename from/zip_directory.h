// The central directory of a ZIP archive, read once when the archive is opened.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace from {

/// Little-endian fields of ZIP records.
inline std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
inline std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(le16(p)) | static_cast<std::uint32_t>(le16(p + 2)) << 16;
}
inline std::uint64_t le64(const unsigned char* p) {
    return static_cast<std::uint64_t>(le32(p)) | static_cast<std::uint64_t>(le32(p + 4)) << 32;
}

/// One entry as the central directory describes it.
struct ZipEntry {
    std::uint64_t recordOffset = 0; ///< where its central directory record starts in the file
    std::uint64_t localOffset = 0;  ///< where its local header starts
    std::uint64_t compressedSize = 0;
    std::uint64_t size = 0;         ///< declared length of its bytes
    std::uint32_t recordLength = 0; ///< length of that record, name and fields included
    std::uint32_t keyOffset = 0;    ///< its name key (see name_key.h) in ZipDirectory::keys
    std::uint32_t keyLength = 0;
    std::uint16_t method = 0;
};

/// Every entry of an archive, in the order of its central directory.
struct ZipDirectory {
    std::uint64_t directoryOffset = 0; ///< where the central directory starts
    std::uint64_t prefix = 0;          ///< bytes in front of the archive (a self-extractor)
    std::vector<ZipEntry> entries;
    std::string keys; ///< all name keys, one after the other

    std::string_view key(const ZipEntry& e) const {
        return std::string_view(keys).substr(e.keyOffset, e.keyLength);
    }
};

/// Reads the central directory of the ZIP file open as `fd`, `fileSize` bytes long (ZIP64
/// included). nullopt when it is no ZIP archive, or a damaged or implausibly large one.
std::optional<ZipDirectory> readZipDirectory(int fd, std::uint64_t fileSize);

/// True when `entry`'s local header and compressed data reach into another entry's local header
/// or the central directory, or share their start with another entry: an overlapping entry
/// (the trick of zip bombs that reuse one stream), refused as CPython's zipfile refuses it.
/// Also true when its local header cannot be read.
bool overlapsAnother(int fd, const ZipDirectory& dir, const ZipEntry& entry);

/// Where `entry`'s compressed bytes start, after its local header; nullopt when that header
/// cannot be read or is none.
std::optional<std::uint64_t> localDataStart(int fd, const ZipEntry& entry);

/// Reads exactly `length` bytes at `offset`; false on a short read or an error.
bool readAt(int fd, std::uint64_t offset, void* out, std::size_t length);

} // namespace from
