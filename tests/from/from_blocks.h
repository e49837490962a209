// Reading and releasing the blocks libfrom.so hands out, through its own exported calls.
#pragma once

#include "from/from.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

/// The block's bytes; the block is unlocked and freed. Never call with nullptr.
inline std::string takeBlock(void* block) {
    const auto* data = static_cast<const char*>(from::GlobalLock(block));
    std::string bytes(data, from::GlobalSize(block));
    from::GlobalUnlock(block);
    from::GlobalFree(block);
    return bytes;
}

/// A new folder under the temporary folder that no other test process shares.
inline std::filesystem::path ownTemporaryFolder(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp " + pattern);
    return pattern;
}
