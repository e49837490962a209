// A libzip source that shows libzip a one-entry archive: the real file up to its central
// directory, then only that entry's directory record and a fresh end record.
#pragma once

#include <cstdint>
#include <vector>
#include <zip.h>

namespace from {

/// The view libzip reads. `fd` must stay open while the source is in use.
struct OneEntryView {
    int fd = -1;
    std::uint64_t fileStart = 0;       ///< where the archive starts in the file (see ZipDirectory)
    std::uint64_t directoryOffset = 0; ///< the real file is shown up to here, from fileStart
    std::vector<unsigned char> tail;   ///< then these bytes: record and end records
    std::uint64_t position = 0;        ///< libzip's read position in the view
    zip_error_t error{};
};

/// Fills `view.tail` for the central directory record `record` (copied from the file).
void buildTail(OneEntryView& view, const std::vector<unsigned char>& record);

/// A source over `view`, which must outlive it. nullptr on failure, with `error` set.
zip_source_t* makeOneEntrySource(OneEntryView& view, zip_error_t* error);

} // namespace from
