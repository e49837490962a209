// Retrieving an entry: limits first, then one allocation of exactly its size, filled by the
// one-pass inflater for plain deflated entries and by libzip for every other kind.
#include "from/entry_reader.h"

#include "from/entry_inflater.h"

#include "from/entry_source.h"
#include "from/from.h"
#include "from/memory_block.h"
#include "from/zip_calls.h"

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace from {
namespace {

// The program copies an entry into a memory stream counted in 32-bit signed sizes; anything
// from 2 GiB on cannot be held there, whatever the machine has.
constexpr std::uint64_t kMaxEntryBytes = 0x7FFFFFFF;
// Deflate turns at most 258 bytes into 2 bits, about 1032 : 1; a declared size beyond that is
// a lie, and allocating it would be the bomb.
constexpr std::uint64_t kDeflateMaxRatio = 1032;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
// Read in pieces so that the CRC is computed while the bytes are still in the cache.
constexpr zip_uint64_t kReadPiece = 1u << 20;
// Below a few large pages the advice is not worth a system call.
constexpr std::uintptr_t kLargePageWorth = 8u << 20;

struct ZipDiscard {
    void operator()(zip_t* archive) const { zipCalls()->discard(archive); }
};
struct ZipFileClose {
    void operator()(zip_file_t* file) const { zipCalls()->fclose(file); }
};
struct ZipErrorFini {
    void operator()(zip_error_t* error) const { zipCalls()->error_fini(error); }
};

bool plausible(const ZipEntry& entry) {
    if (entry.method == kStored) return entry.size <= entry.compressedSize;
    if (entry.method == kDeflated) return entry.size / kDeflateMaxRatio <= entry.compressedSize;
    return true;
}

// What the system can still give without swapping (MemAvailable); nullopt when unknown.
std::optional<std::uint64_t> availableMemory() {
    std::ifstream meminfo("/proc/meminfo");
    std::string label;
    std::uint64_t kib = 0;
    while (meminfo >> label >> kib) {
        if (label == "MemAvailable:") return kib * 1024;
        meminfo.ignore(64, '\n');
    }
    return std::nullopt;
}

// A large entry would otherwise take one page fault per 4 KiB as it is filled; with large pages
// the kernel faults it in 2 MiB at a time. Only advice: where it is not taken nothing changes.
void adviseLargePages(unsigned char* out, std::uint64_t size) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = (reinterpret_cast<std::uintptr_t>(out) + page - 1) / page * page;
    const auto end = reinterpret_cast<std::uintptr_t>(out) + size;
    if (end > start + kLargePageWorth)
        madvise(reinterpret_cast<void*>(start), (end - start) / page * page, MADV_HUGEPAGE);
}

bool fillBlock(const ZipCalls& zip, zip_file_t* file, unsigned char* out, std::uint64_t size) {
    for (std::uint64_t done = 0; done < size;) {
        const zip_int64_t n = zip.fread(file, out + done, std::min(kReadPiece, size - done));
        if (n <= 0) return false;
        done += static_cast<std::uint64_t>(n);
    }
    // One more read reaches the end, where libzip checks the CRC and that nothing is left.
    unsigned char extra;
    return zip.fread(file, &extra, 1) == 0;
}

bool readThroughLibzip(int fd, const ZipDirectory& dir, const ZipEntry& entry,
                       const std::vector<unsigned char>& record, HGLOBAL block) {
    const ZipCalls* zip = zipCalls();
    if (!zip) return false;
    OneEntryView view;
    view.fd = fd;
    // The record's offsets leave out bytes in front of the archive; so does the view.
    view.fileStart = dir.prefix;
    view.directoryOffset = dir.directoryOffset - dir.prefix;
    buildTail(view, record);
    zip->error_init(&view.error);
    std::unique_ptr<zip_error_t, ZipErrorFini> viewError(&view.error);
    zip_error_t error;
    zip->error_init(&error);
    std::unique_ptr<zip_error_t, ZipErrorFini> openError(&error);
    zip_source_t* source = makeOneEntrySource(view, &error);
    if (!source) return false;
    std::unique_ptr<zip_t, ZipDiscard> archive(zip->open_from_source(source, ZIP_RDONLY, &error));
    if (!archive) {
        zip->source_free(source);
        return false;
    }
    zip_stat_t st;
    if (zip->stat_index(archive.get(), 0, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
        st.size != entry.size)
        return false;
    std::unique_ptr<zip_file_t, ZipFileClose> file(zip->fopen_index(archive.get(), 0, 0));
    if (!file) return false;
    auto* out = static_cast<unsigned char*>(GlobalLock(block));
    adviseLargePages(out, entry.size);
    const bool ok = fillBlock(*zip, file.get(), out, entry.size);
    GlobalUnlock(block);
    return ok;
}

bool readInto(int fd, const ZipDirectory& dir, const ZipEntry& entry, HGLOBAL block) {
    std::vector<unsigned char> record(entry.recordLength);
    if (!readAt(fd, entry.recordOffset, record.data(), record.size())) return false;
    if (!inflatable(entry, record)) return readThroughLibzip(fd, dir, entry, record, block);
    auto* out = static_cast<unsigned char*>(GlobalLock(block));
    adviseLargePages(out, entry.size);
    const Inflated inflated = inflateEntry(fd, entry, record, out);
    GlobalUnlock(block);
    // Without room for the whole compressed stream, libzip inflates it a piece at a time.
    if (inflated == Inflated::noRoom) return readThroughLibzip(fd, dir, entry, record, block);
    return inflated == Inflated::whole;
}

} // namespace

RetrievedEntry unreadableEntry() {
    return {emptyBlock(), FROM_ENTRY_UNREADABLE};
}

RetrievedEntry readEntry(int fd, const ZipDirectory& dir, const ZipEntry& entry) {
    constexpr RetrievedEntry tooBig{nullptr, FROM_ENTRY_TOO_BIG};
    if (entry.size > kMaxEntryBytes) return tooBig;
    if (!plausible(entry) || overlapsAnother(fd, dir, entry)) return unreadableEntry();
    if (const auto available = availableMemory(); available && entry.size > *available)
        return tooBig;
    BlockPtr block(GlobalAlloc(GMEM_MOVEABLE, entry.size));
    if (!block) return tooBig;
    if (!readInto(fd, dir, entry, block.get())) return unreadableEntry();
    return {block.release(), FROM_ENTRY_WHOLE};
}

} // namespace from
