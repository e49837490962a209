// Reading and releasing the blocks libfrom.so hands out, through its own exported calls.
#pragma once

#include "from/from.h"

#include <string>

/// The block's bytes; the block is unlocked and freed. Never call with nullptr.
inline std::string takeBlock(HGLOBAL block) {
    const auto* data = static_cast<const char*>(GlobalLock(block));
    std::string bytes(data, GlobalSize(block));
    GlobalUnlock(block);
    GlobalFree(block);
    return bytes;
}
