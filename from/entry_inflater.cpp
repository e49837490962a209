// The size of an entry is known before it is inflated, so the whole compressed stream is
// inflated straight from the page cache into the block, with no copies and no buffer refills.
#include "from/entry_inflater.h"

#include "from/mapped_range.h"

#include <libdeflate.h>
#include <memory>
#include <new>

namespace from {
namespace {

constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kEncryptedFlag = 0x0001;
constexpr std::size_t kFlagsAt = 8;
constexpr std::size_t kCrcAt = 16;
// Deflate never needs more than 5 bytes a 64 KiB stored block beyond the data; a stream much
// longer than that is padded or damaged and is left to the streaming reader, which does not
// read it into memory whole.
constexpr std::uint64_t kSlackBytes = 4096;

struct FreeDecompressor {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

struct Inflation {
    libdeflate_decompressor* inflater;
    const unsigned char* in;
    std::size_t inLength;
    unsigned char* out;
    std::size_t outLength;
    libdeflate_result result = LIBDEFLATE_BAD_DATA;
};

void inflate(void* context) {
    auto& call = *static_cast<Inflation*>(context);
    call.result = libdeflate_deflate_decompress(call.inflater, call.in, call.inLength, call.out,
                                                call.outLength, nullptr);
}

} // namespace

bool inflatable(const ZipEntry& entry, const std::vector<unsigned char>& record) {
    if (entry.method != kDeflated || entry.size == 0 || record.size() <= kCrcAt + 4) return false;
    if ((record[kFlagsAt] & kEncryptedFlag) != 0) return false;
    return entry.compressedSize <= entry.size + entry.size / 8 + kSlackBytes;
}

Inflated inflateEntry(int fd, const ZipEntry& entry, const std::vector<unsigned char>& record,
                      unsigned char* out) {
    const auto dataStart = localDataStart(fd, entry);
    if (!dataStart) return Inflated::damaged;
    const std::unique_ptr<libdeflate_decompressor, FreeDecompressor> inflater(
        libdeflate_alloc_decompressor());
    if (!inflater) return Inflated::noRoom;
    Inflation call{inflater.get(), nullptr, entry.compressedSize, out, entry.size};
    const MappedRange mapped(fd, *dataStart, entry.compressedSize);
    std::unique_ptr<unsigned char[]> compressed;
    if (mapped.data()) {
        call.in = mapped.data();
        if (!readGuarded(inflate, &call)) return Inflated::damaged;
    } else {
        // A file system that cannot map files: the bytes are read into memory first.
        compressed.reset(new (std::nothrow) unsigned char[entry.compressedSize]);
        if (!compressed) return Inflated::noRoom;
        if (!readAt(fd, *dataStart, compressed.get(), entry.compressedSize))
            return Inflated::damaged;
        call.in = compressed.get();
        inflate(&call);
    }
    // Without a place for the actual length, anything but exactly entry.size bytes fails.
    if (call.result != LIBDEFLATE_SUCCESS) return Inflated::damaged;
    return libdeflate_crc32(0, out, entry.size) == le32(record.data() + kCrcAt) ? Inflated::whole
                                                                                : Inflated::damaged;
}

} // namespace from
