// Memory blocks: one heap allocation each, with its size and lock count in front of the data.
// Only the library defines them: the program calls its exported ones, so a block is always
// released by the allocator that made it.
#include "from/global_memory.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

struct alignas(std::max_align_t) BlockHeader {
    std::size_t size;
    unsigned lockCount;
};

BlockHeader* header(HGLOBAL block) {
    return static_cast<BlockHeader*>(block);
}

} // namespace

extern "C" {

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
    if (bytes > SIZE_MAX - sizeof(BlockHeader)) return nullptr;
    void* raw = (flags & GMEM_ZEROINIT) ? std::calloc(1, sizeof(BlockHeader) + bytes)
                                        : std::malloc(sizeof(BlockHeader) + bytes);
    if (!raw) return nullptr;
    auto* h = new (raw) BlockHeader{bytes, 0};
    return h;
}

void* GlobalLock(HGLOBAL block) {
    if (!block) return nullptr;
    ++header(block)->lockCount;
    return header(block) + 1;
}

BOOL GlobalUnlock(HGLOBAL block) {
    if (!block || header(block)->lockCount == 0) return 0;
    return --header(block)->lockCount != 0;
}

SIZE_T GlobalSize(HGLOBAL block) {
    return block ? header(block)->size : 0;
}

HGLOBAL GlobalFree(HGLOBAL block) {
    std::free(block);
    return nullptr;
}
}
