// Memory blocks that pass file contents and pixels between the library and the program.
#pragma once

#include "platform/windows_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/// Allocates a block of `bytes` bytes (zeroed with GMEM_ZEROINIT). Returns nullptr when memory
/// cannot be had. A block of 0 bytes is a valid block. The caller frees it with GlobalFree.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
/// Address of the block's first byte; nullptr for a null handle. Counts one lock.
void* GlobalLock(HGLOBAL block);
/// Undoes one GlobalLock. Returns non-zero while the block is still locked.
BOOL GlobalUnlock(HGLOBAL block);
/// The size the block was allocated with, in bytes; 0 for a null handle.
SIZE_T GlobalSize(HGLOBAL block);
/// Releases the block. Returns nullptr on success (also for a null handle).
HGLOBAL GlobalFree(HGLOBAL block);

#ifdef __cplusplus
}
#endif
