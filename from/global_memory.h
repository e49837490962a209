// The block allocator: the library makes every block the program reads and releases, so it
// alone holds the allocator; GlobalAlloc itself stays inside the library.
#pragma once

#include "from/block_calls.h"

extern "C" {

/// Allocates a block of `bytes` bytes (zeroed with GMEM_ZEROINIT). Returns nullptr when memory
/// cannot be had. A block of 0 bytes is a valid block. The caller frees it with GlobalFree.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
}
