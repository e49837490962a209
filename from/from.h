/* The archive and picture library: template entries out of a ZIP archive, previews out of PNGs. */
#ifndef START_FROM_H
#define START_FROM_H

#ifdef __cplusplus
#include <cstddef>
#include <cstdint>
#else
#include <stddef.h>
#include <stdint.h>
#endif

#if defined(FROM_BUILDING_LIBRARY)
#define FROM_API __attribute__((visibility("default")))
#else
#define FROM_API
#endif

/* A block is a `void*` handle: GlobalLock gives its bytes, GlobalSize their number. */

#ifdef __cplusplus
extern "C" {
#endif

/// Opens the ZIP archive at `archivePath` (a program path: cp1252, "\" separators, "c:" for
/// the home folder). Returns an archive handle, a small positive integer, valid until
/// From_CloseFile. An archive that cannot be opened or read still gets a handle, which the
/// other calls treat as an empty archive. 0 (no handle) only when too many archives are open;
/// the other calls treat 0 as an empty archive too.
FROM_API int32_t From_OpenFile(const char* archivePath);

/// Index (0 or more) of the entry that `lookup` (cp1252, "\" or "/" separators) names, or -1.
/// Names are compared without regard to case; an entry whose whole name equals the lookup
/// wins, otherwise the entry that shares the most trailing path components with the lookup
/// (at least the file name), the shallowest and then the first in the archive on a tie.
FROM_API int32_t From_FindFirstFile(int32_t archive, const char* lookup);

/// The bytes of entry `index`, in a new block that the caller unlocks and frees; it stays
/// valid after From_CloseFile. GlobalSize is exactly the entry's length.
/// - An entry that cannot be read (unknown handle or index, damaged data, wrong CRC,
///   encryption, an unsupported method): an empty block (GlobalSize 0).
/// - An entry too big to be held (2 GiB or more, more than the memory available, or an
///   allocation that fails): nullptr. The caller reports this as being out of memory.
/// From_GetLastError tells the three apart, an unreadable entry from a truly empty one.
FROM_API void* From_RetrieveFile(int32_t archive, int32_t index);

/// What the calling thread's last From_RetrieveFile met: FROM_ENTRY_WHOLE when the block
/// holds the whole entry (an entry of no bytes included), FROM_ENTRY_UNREADABLE when it could
/// not be read whole (unknown handle or index, damaged data, wrong CRC, overlapping or
/// truncated data, encryption, an unsupported method) and the empty block stands for nothing,
/// FROM_ENTRY_TOO_BIG when nullptr was returned. FROM_ENTRY_WHOLE before any retrieval.
FROM_API int32_t From_GetLastError(void);

#define FROM_ENTRY_WHOLE 0
#define FROM_ENTRY_UNREADABLE 1
#define FROM_ENTRY_TOO_BIG 2

/// Closes the archive; the handle is not valid afterwards. 0 when it was open, -1 otherwise.
FROM_API int32_t From_CloseFile(int32_t archive);

/// Decodes the PNG file at `path` (a program path) into packed rows, top row first, without
/// filler: `*format` 0 is RGB (3 bytes a pixel) for colour and palette pictures, 1 is grey
/// (1 byte a pixel) for grey pictures. Alpha is composed over white, 16-bit samples keep their
/// high byte, interlacing is undone. With `scale` 1 and `maxSize` > 0 a picture larger than
/// `maxSize` × `maxSize` is scaled down with an area filter to fit; smaller ones come unchanged.
/// Returns 0 with `*pixels` (the caller unlocks and frees it), `*width`, `*height` and
/// `*format` set; anything else when the file cannot be decoded or exceeds the limits, with
/// no block handed over and the result variables untouched. `unused` is never written.
FROM_API int32_t From_PNGReadImage(const char* path, void** pixels, int32_t* unused, int32_t* width,
                                   int32_t* height, int32_t* format, int32_t scale,
                                   int32_t maxSize);

#ifdef __cplusplus
}
/* C++ callers find the block calls as from::GlobalLock and so on, so that these common names
   stay out of their global namespace; the symbols are the same C ones. */
namespace from {
extern "C" {
#endif

/* The memory-block calls, exported so that any caller can read and release the blocks.
   GlobalLock: the block's first byte, counting one lock. GlobalUnlock: undoes one lock; non-zero
   while still locked. GlobalSize: the block's length in bytes. GlobalFree: releases the block,
   returns a null pointer. Each takes a null block as no block. */
FROM_API void* GlobalLock(void* block);
FROM_API int GlobalUnlock(void* block);
FROM_API size_t GlobalSize(void* block);
FROM_API void* GlobalFree(void* block);

#ifdef __cplusplus
}
}
#endif

#endif
