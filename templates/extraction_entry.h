// The entry block that the archive hands out, held locked and released on every path.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/windows_types.h"

/// Owns an entry block from From_RetrieveFile: locks it when taken, unlocks and frees it when
/// destroyed. A null block (the entry could not be held in memory) is owned as nothing.
class ExtractionEntry {
public:
    /// `block` as From_RetrieveFile gave it, and From_GetLastError asked right after.
    ExtractionEntry(HGLOBAL block, int32_t outcome);

    /// The entry of `index` in the open archive `archive`, retrieved and its outcome asked.
    static ExtractionEntry retrieve(int32_t archive, int32_t index);

    /// False when the archive could not hand the entry over for want of memory.
    bool held() const { return m_block != nullptr; }
    /// False when the archive could not read the entry whole (damaged, truncated, encrypted):
    /// the block's bytes then stand for nothing, not for an empty entry.
    bool whole() const { return m_whole; }
    /// The entry's bytes, straight out of the locked block (GlobalSize of them).
    std::span<const unsigned char> bytes() const { return m_bytes; }

private:
    struct Release {
        void operator()(void* block) const;
    };
    std::unique_ptr<void, Release> m_block;
    std::span<const unsigned char> m_bytes;
    bool m_whole;
};
