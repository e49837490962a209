// Ownership of the memory blocks the library builds before it hands them over.
#pragma once

#include "from/global_memory.h"

#include <memory>

namespace from {

struct BlockFree {
    void operator()(void* block) const { GlobalFree(block); }
};
/// A block still owned by the library; release() hands it to the caller.
using BlockPtr = std::unique_ptr<void, BlockFree>;

/// A block of no bytes: what the archive calls hand out for nothing to give.
inline HGLOBAL emptyBlock() {
    return GlobalAlloc(GMEM_MOVEABLE, 0);
}

} // namespace from
