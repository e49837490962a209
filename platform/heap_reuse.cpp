// Heap settings for picture-sized blocks.
#include "platform/heap_reuse.h"

#include <malloc.h>

namespace {

// Blocks up to this size come from the heap rather than from their own mapping: a 4000 x 3000
// preview's pixels (36 MB) still get a mapping of their own and go back to the system at once.
constexpr int HeapBlockLimit = 16 << 20;
// Free memory at the top of the heap is handed back only beyond this much.
constexpr int KeptFreeMemory = 32 << 20;

} // namespace

void keepFreedMemoryForReuse() {
    mallopt(M_MMAP_THRESHOLD, HeapBlockLimit);
    mallopt(M_TRIM_THRESHOLD, KeptFreeMemory);
}
