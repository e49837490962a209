// The exported calls: argument checks and the catch-all boundary; the work is done elsewhere.
#include "from/from.h"

#include "from/archive_table.h"
#include "from/memory_block.h"
#include "from/png_reader.h"

#include <string_view>

namespace {

// A null text is taken as an empty one, as the program never passes a missing text.
std::string_view text(const char* s) {
    return s ? std::string_view(s) : std::string_view();
}

constexpr int32_t kPngFailed = -100;

// Per thread, as each caller asks about its own retrieval.
thread_local int32_t lastRetrieval = FROM_ENTRY_WHOLE;

} // namespace

extern "C" {

FROM_API int32_t From_OpenFile(const char* archivePath) {
    try {
        return from::addArchive(std::make_unique<from::Archive>(text(archivePath)));
    } catch (...) {
        return 0;
    }
}

FROM_API int32_t From_FindFirstFile(int32_t archive, const char* lookup) {
    try {
        const auto open = from::findArchive(archive);
        return open ? open->find(text(lookup)) : -1;
    } catch (...) {
        return -1;
    }
}

FROM_API HGLOBAL From_RetrieveFile(int32_t archive, int32_t index) {
    try {
        const auto open = from::findArchive(archive);
        const auto entry = open ? open->retrieve(index) : from::unreadableEntry();
        lastRetrieval = entry.outcome;
        return entry.block;
    } catch (...) {
        // Nearly always std::bad_alloc: the entry cannot be held.
        lastRetrieval = FROM_ENTRY_TOO_BIG;
        return nullptr;
    }
}

FROM_API int32_t From_GetLastError(void) {
    return lastRetrieval;
}

FROM_API int32_t From_CloseFile(int32_t archive) {
    try {
        return from::removeArchive(archive) ? 0 : -1;
    } catch (...) {
        return -1;
    }
}

FROM_API int32_t From_PNGReadImage(const char* path, HGLOBAL* pixels, int32_t* unused,
                                   int32_t* width, int32_t* height, int32_t* format, int32_t scale,
                                   int32_t maxSize) {
    (void)unused;
    try {
        if (!pixels || !width || !height || !format) return kPngFailed;
        const std::uint32_t fit =
            scale == 1 && maxSize > 0 ? static_cast<std::uint32_t>(maxSize) : 0;
        from::DecodedPicture picture;
        if (const int err = from::readPng(text(path), fit, picture)) return err;
        *pixels = picture.pixels;
        *width = static_cast<int32_t>(picture.width);
        *height = static_cast<int32_t>(picture.height);
        *format = picture.format;
        return 0;
    } catch (...) {
        return kPngFailed;
    }
}
}
