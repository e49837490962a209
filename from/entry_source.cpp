// libzip reads a one-entry archive made of the real entry data and a synthetic directory, so
// retrieving one entry never parses the whole directory of a large archive.
#include "from/entry_source.h"

#include "from/zip_calls.h"
#include "from/zip_directory.h"

#include <algorithm>
#include <cstring>

namespace from {
namespace {

// Presents libzip with a single seekable byte stream joined from two parts: file bytes read on
// demand up to `directoryOffset`, then the in-memory `tail`. `buildTail` has to run before libzip
// opens the source, since the tail's length is part of the size reported and of every bounds
// check. After that libzip drives everything through `callback`, which keeps its read position and
// last error in the shared `OneEntryView`.
void put16(std::vector<unsigned char>& out, std::uint64_t v) {
    for (int i = 0; i < 2; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
// Low byte first, as ZIP stores its numbers: 0x06054b50 goes out as 50 4b 05 06. Bits above the
// field's width are dropped.
void put32(std::vector<unsigned char>& out, std::uint64_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put64(std::vector<unsigned char>& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

std::uint64_t viewSize(const OneEntryView& view) {
    return view.directoryOffset + view.tail.size();
}

// One read may straddle both parts. With `directoryOffset` 1000, a tail of 100 and position 990, a
// request for 50 takes 10 bytes from the file and 40 from the start of the tail, leaving the
// position at 1030.
zip_int64_t readView(OneEntryView& view, void* data, zip_uint64_t length) {
    const std::uint64_t size = viewSize(view);
    if (view.position >= size) return 0;
    length = std::min<zip_uint64_t>(length, size - view.position);
    auto* out = static_cast<unsigned char*>(data);
    zip_uint64_t done = 0;
    if (view.position < view.directoryOffset) {
        done = std::min<zip_uint64_t>(length, view.directoryOffset - view.position);
        if (!readAt(view.fd, view.fileStart + view.position, out, done)) {
            // The position has not moved yet, and libzip collects this error through
            // ZIP_SOURCE_ERROR.
            zipCalls()->error_set(&view.error, ZIP_ER_READ, EIO);
            return -1;
        }
    }
    if (done < length) {
        const std::uint64_t tailPos = view.position + done - view.directoryOffset;
        std::memcpy(out + done, view.tail.data() + tailPos, length - done);
        done = length;
    }
    view.position += done;
    return static_cast<zip_int64_t>(done);
}

zip_int64_t callback(void* userdata, void* data, zip_uint64_t length, zip_source_cmd_t cmd) {
    auto& view = *static_cast<OneEntryView*>(userdata);
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        view.position = 0;
        return 0;
    case ZIP_SOURCE_READ:
        return readView(view, data, length);
    // Nothing to release: the descriptor and the view belong to the caller.
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = static_cast<zip_stat_t*>(data);
        zipCalls()->stat_init(st);
        st->size = viewSize(view);
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zipCalls()->error_to_data(&view.error, data, length);
    case ZIP_SOURCE_SEEK: {
        const zip_int64_t to = zipCalls()->source_seek_compute_offset(view.position, viewSize(view),
                                                                      data, length, &view.error);
        if (to < 0) return -1;
        view.position = static_cast<std::uint64_t>(to);
        return 0;
    }
    case ZIP_SOURCE_TELL:
        return static_cast<zip_int64_t>(view.position);
    case ZIP_SOURCE_SUPPORTS:
        // libzip needs seek and tell in this set to open an archive from the source; -1 ends the
        // argument list.
        return zipCalls()->source_make_command_bitmap(
            ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR,
            ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, -1);
    default:
        zipCalls()->error_set(&view.error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

} // namespace

void buildTail(OneEntryView& view, const std::vector<unsigned char>& record) {
    auto& t = view.tail;
    t = record;
    const std::uint64_t zip64EndOffset = view.directoryOffset + record.size();
    // Offsets past 4 GiB need the ZIP64 end records; libzip takes them whenever present.
    const bool zip64 = view.directoryOffset >= 0xFFFFFFFF;
    // An offset of exactly 0xFFFFFFFF comes here too, because that value in the 32-bit field means
    // "look in the ZIP64 record".
    if (zip64) {
        put32(t, 0x06064b50);
        // Bytes that follow this field in the record: 2 + 2 + 4 + 4 + 4 × 8 = 44.
        put64(t, 44);
        put16(t, 45);
        put16(t, 45);
        put32(t, 0);
        put32(t, 0);
        put64(t, 1);
        put64(t, 1);
        put64(t, record.size());
        put64(t, view.directoryOffset);
        // The locator, which must directly precede the ordinary end record; it points back to the
        // ZIP64 record just after the directory record.
        put32(t, 0x07064b50);
        put32(t, 0);
        put64(t, zip64EndOffset);
        put32(t, 1);
    }
    put32(t, 0x06054b50);
    put16(t, 0);
    put16(t, 0);
    put16(t, 1);
    put16(t, 1);
    put32(t, record.size());
    put32(t, zip64 ? 0xFFFFFFFF : view.directoryOffset);
    put16(t, 0);
}

// `error` receives only a failure to create the source; later ones go to `view.error`, which the
// caller initialises first.
zip_source_t* makeOneEntrySource(OneEntryView& view, zip_error_t* error) {
    return zipCalls()->source_function_create(callback, &view, error);
}

} // namespace from
