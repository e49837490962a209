// Scans the central directory without decompressing anything, so opening a large archive is
// one pass over it (libzip's own open converts every entry's time, which costs far more).
#include "from/zip_directory.h"

#include "from/name_key.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <zlib.h>

namespace from {
namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kZip64EndSignature = 0x06064b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::size_t kEndLength = 22;
constexpr std::size_t kZip64EndLength = 56;
constexpr std::size_t kZip64LocatorLength = 20;
constexpr std::size_t kCentralLength = 46;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::size_t kLocalLength = 30;
// The end record sits within the last 22 bytes plus the longest comment (65535 bytes).
constexpr std::size_t kEndSearchLength = kEndLength + 0xFFFF;
// A directory this large (several million entries) is damage, not a template collection; it
// is also read into memory whole.
constexpr std::uint64_t kMaxDirectoryBytes = 512ull << 20;
// Holds the longest record there can be (46 bytes and three fields of up to 65535).
constexpr std::size_t kDirectoryPiece = 1u << 20;
constexpr std::uint16_t kUtf8Flag = 0x0800;
constexpr std::uint16_t kZip64Extra = 0x0001;
constexpr std::uint16_t kUnicodePathExtra = 0x7075;

struct DirectoryPlace {
    std::uint64_t offset = 0; ///< where the directory is, bytes in front of the archive counted
    std::uint64_t size = 0;
    std::uint64_t entries = 0; ///< as the end record says; only a hint for reserving
    std::uint64_t prefix = 0;  ///< bytes in front of the archive, which its offsets leave out
};

bool hasSignature(int fd, std::uint64_t offset, std::uint32_t signature) {
    unsigned char sig[4];
    return readAt(fd, offset, sig, sizeof sig) && le32(sig) == signature;
}

// A self-extractor or anything else glued in front of an archive leaves its offsets short by
// its length. As Info-ZIP does, the directory is looked for where the end record's own position
// says it must be, and where its offset says when nothing is there.
std::optional<DirectoryPlace> placeDirectory(int fd, DirectoryPlace written,
                                             std::uint64_t directoryEnd) {
    if (written.offset > directoryEnd || written.size > directoryEnd - written.offset)
        return std::nullopt;
    const std::uint64_t prefix = directoryEnd - written.size - written.offset;
    if (prefix == 0 || written.size == 0) return written;
    if (!hasSignature(fd, written.offset + prefix, kCentralSignature))
        return hasSignature(fd, written.offset, kCentralSignature) ? std::optional(written)
                                                                   : std::nullopt;
    written.offset += prefix;
    written.prefix = prefix;
    return written;
}

// Reads the ZIP64 end record that the locator just before the end record points to, or that
// lies just before the locator when bytes in front of the archive moved it.
std::optional<DirectoryPlace> readZip64End(int fd, std::uint64_t endOffset) {
    if (endOffset < kZip64LocatorLength) return std::nullopt;
    unsigned char loc[kZip64LocatorLength];
    const std::uint64_t locatorOffset = endOffset - kZip64LocatorLength;
    if (!readAt(fd, locatorOffset, loc, sizeof loc)) return std::nullopt;
    if (le32(loc) != kZip64LocatorSignature) return std::nullopt;
    std::uint64_t recordOffset = le64(loc + 8);
    unsigned char rec[kZip64EndLength];
    if (recordOffset > locatorOffset || !readAt(fd, recordOffset, rec, sizeof rec) ||
        le32(rec) != kZip64EndSignature) {
        if (locatorOffset < kZip64EndLength) return std::nullopt;
        recordOffset = locatorOffset - kZip64EndLength;
        if (!readAt(fd, recordOffset, rec, sizeof rec) || le32(rec) != kZip64EndSignature)
            return std::nullopt;
    }
    return placeDirectory(fd, {le64(rec + 48), le64(rec + 40), le64(rec + 32), 0}, recordOffset);
}

std::optional<DirectoryPlace> placeFromEnd(int fd, const unsigned char* end,
                                           std::uint64_t endOffset) {
    if (auto place64 = readZip64End(fd, endOffset)) return place64;
    return placeDirectory(fd, {le32(end + 16), le32(end + 12), le16(end + 10), 0}, endOffset);
}

std::optional<DirectoryPlace> findDirectory(int fd, std::uint64_t fileSize) {
    if (fileSize < kEndLength) return std::nullopt;
    const std::uint64_t tailStart = fileSize - std::min<std::uint64_t>(fileSize, kEndSearchLength);
    std::vector<unsigned char> tail(fileSize - tailStart);
    if (!readAt(fd, tailStart, tail.data(), tail.size())) return std::nullopt;
    // The last end record whose comment reaches exactly to the end of the file; failing that,
    // as unzip and Python's zipfile do, the last one whose comment fits before the end: a
    // transfer or a tool may have left stray bytes behind the archive.
    for (const bool exact : {true, false}) {
        for (std::size_t i = tail.size() - kEndLength + 1; i-- > 0;) {
            const unsigned char* p = tail.data() + i;
            if (le32(p) != kEndSignature) continue;
            const std::size_t recordEnd = i + kEndLength + le16(p + 20);
            if (exact ? recordEnd == tail.size() : recordEnd < tail.size())
                return placeFromEnd(fd, p, tailStart + i);
        }
    }
    return std::nullopt;
}

// The sizes that a record saturates to 0xFFFFFFFF come from its ZIP64 extra field.
void applyZip64(ZipEntry& entry, std::uint64_t& localOffset, const unsigned char* p,
                std::size_t length) {
    std::size_t pos = 0;
    auto take = [&](std::uint64_t& field) {
        if (field != 0xFFFFFFFF) return;
        if (pos + 8 > length) return;
        field = le64(p + pos);
        pos += 8;
    };
    take(entry.size);
    take(entry.compressedSize);
    take(localOffset);
}

struct ExtraFields {
    std::string_view unicodeName; ///< UTF-8 name from the Info-ZIP field, when it fits the name
};

ExtraFields readExtras(ZipEntry& entry, std::uint64_t& localOffset, const unsigned char* p,
                       std::size_t length, std::string_view rawName) {
    ExtraFields extras;
    for (std::size_t pos = 0; pos + 4 <= length;) {
        const std::uint16_t id = le16(p + pos);
        const std::size_t size = le16(p + pos + 2);
        const unsigned char* data = p + pos + 4;
        if (pos + 4 + size > length) break;
        if (id == kZip64Extra) applyZip64(entry, localOffset, data, size);
        if (id == kUnicodePathExtra && size >= 5 && data[0] == 1) {
            const auto crc = crc32(0, reinterpret_cast<const Bytef*>(rawName.data()),
                                   static_cast<uInt>(rawName.size()));
            if (crc == le32(data + 1))
                extras.unicodeName = {reinterpret_cast<const char*>(data + 5), size - 5};
        }
        pos += 4 + size;
    }
    return extras;
}

// Parses the whole records in `piece`, which starts `at` bytes into the directory; `last` when
// the piece reaches the directory's end. How many bytes it parsed, nullopt on damage.
std::optional<std::size_t> parseRecords(const unsigned char* piece, std::size_t length,
                                        std::uint64_t at, bool last, ZipDirectory& dir) {
    std::size_t pos = 0;
    while (pos < length) {
        const unsigned char* p = piece + pos;
        if (length - pos < kCentralLength) break;
        if (le32(p) != kCentralSignature) return std::nullopt;
        const std::size_t nameLength = le16(p + 28), extraLength = le16(p + 30);
        const std::size_t recordLength = kCentralLength + nameLength + extraLength + le16(p + 32);
        if (recordLength > length - pos) break;
        ZipEntry entry;
        entry.recordOffset = dir.directoryOffset + at + pos;
        entry.recordLength = static_cast<std::uint32_t>(recordLength);
        entry.method = le16(p + 10);
        entry.compressedSize = le32(p + 20);
        entry.size = le32(p + 24);
        std::uint64_t localOffset = le32(p + 42);
        const std::string_view rawName(reinterpret_cast<const char*>(p + kCentralLength),
                                       nameLength);
        const ExtraFields extras =
            readExtras(entry, localOffset, p + kCentralLength + nameLength, extraLength, rawName);
        if (localOffset >= dir.directoryOffset - dir.prefix) return std::nullopt;
        entry.localOffset = localOffset + dir.prefix;
        const bool utf8 =
            (le16(p + 8) & kUtf8Flag) || !extras.unicodeName.empty() || looksLikeUtf8(rawName);
        entry.keyOffset = static_cast<std::uint32_t>(dir.keys.size());
        appendStoredNameKey(dir.keys, extras.unicodeName.empty() ? rawName : extras.unicodeName,
                            utf8);
        entry.keyLength = static_cast<std::uint32_t>(dir.keys.size() - entry.keyOffset);
        dir.entries.push_back(entry);
        pos += recordLength;
    }
    if (last && pos != length) return std::nullopt;
    return pos;
}

// Reads the directory a piece at a time rather than whole: its bytes are needed only once,
// and a directory of a million entries is larger than everything kept from it.
bool readDirectory(int fd, const DirectoryPlace& place, ZipDirectory& dir) {
    std::vector<unsigned char> buffer(std::min<std::uint64_t>(place.size, kDirectoryPiece));
    std::uint64_t done = 0;
    std::size_t filled = 0;
    while (done < place.size) {
        const std::size_t more =
            std::min<std::uint64_t>(buffer.size() - filled, place.size - done - filled);
        if (!readAt(fd, place.offset + done + filled, buffer.data() + filled, more)) return false;
        filled += more;
        const bool last = done + filled == place.size;
        const auto parsed = parseRecords(buffer.data(), filled, done, last, dir);
        if (!parsed || (*parsed == 0 && !last)) return false;
        std::memmove(buffer.data(), buffer.data() + *parsed, filled - *parsed);
        filled -= *parsed;
        done += *parsed;
    }
    return true;
}

} // namespace

bool readAt(int fd, std::uint64_t offset, void* out, std::size_t length) {
    auto* dest = static_cast<char*>(out);
    while (length > 0) {
        const ssize_t n = pread(fd, dest, length, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        dest += n;
        offset += static_cast<std::uint64_t>(n);
        length -= static_cast<std::size_t>(n);
    }
    return true;
}

bool overlapsAnother(int fd, const ZipDirectory& dir, const ZipEntry& entry) {
    // The start of the next entry after this one's, or of the directory; a linear pass is
    // nothing next to reading the entry, and only one entry is read per opened archive.
    std::uint64_t next = dir.directoryOffset;
    for (const ZipEntry& other : dir.entries) {
        if (&other == &entry || other.localOffset < entry.localOffset) continue;
        if (other.localOffset == entry.localOffset) return true;
        next = std::min(next, other.localOffset);
    }
    const auto dataStart = localDataStart(fd, entry);
    return !dataStart || *dataStart > next || entry.compressedSize > next - *dataStart;
}

std::optional<std::uint64_t> localDataStart(int fd, const ZipEntry& entry) {
    unsigned char local[kLocalLength];
    if (!readAt(fd, entry.localOffset, local, sizeof local) || le32(local) != kLocalSignature)
        return std::nullopt;
    return entry.localOffset + kLocalLength + le16(local + 26) + le16(local + 28);
}

std::optional<ZipDirectory> readZipDirectory(int fd, std::uint64_t fileSize) {
    const auto place = findDirectory(fd, fileSize);
    if (!place || place->size > kMaxDirectoryBytes) return std::nullopt;
    ZipDirectory dir;
    dir.directoryOffset = place->offset;
    dir.prefix = place->prefix;
    // Records are at least 46 bytes long, which bounds a count that may be damaged.
    const std::uint64_t entries =
        std::min<std::uint64_t>(place->entries, place->size / kCentralLength);
    dir.entries.reserve(entries);
    dir.keys.reserve(place->size - entries * kCentralLength);
    if (!readDirectory(fd, *place, dir)) return std::nullopt;
    return dir;
}

} // namespace from
