// The entry block that the archive hands out, held locked and released on every path.
#pragma once

#include <memory>
#include <span>

#include "platform/windows_types.h"

/// Owns an entry block from From_RetrieveFile: locks it when taken, unlocks and frees it when
/// destroyed. A null block (the entry could not be held in memory) is owned as nothing.
class ExtractionEntry {
public:
    explicit ExtractionEntry(HGLOBAL block);

    /// False when the archive could not hand the entry over for want of memory.
    bool held() const { return m_block != nullptr; }
    /// The entry's bytes, straight out of the locked block (GlobalSize of them).
    std::span<const unsigned char> bytes() const { return m_bytes; }

private:
    struct Release {
        void operator()(void* block) const;
    };
    std::unique_ptr<void, Release> m_block;
    std::span<const unsigned char> m_bytes;
};
