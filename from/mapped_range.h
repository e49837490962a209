// A range of an archive file mapped read-only, so that compressed bytes are inflated where the
// page cache holds them instead of being copied out first; and the guard its reads need.
#pragma once

#include <cstddef>
#include <cstdint>

namespace from {

/// `length` bytes at `offset` of the regular file open as `fd`, mapped read-only with their
/// pages read in at once. Empty (data() is nullptr) when the file is now shorter than the
/// range or cannot be mapped. Read it only inside readGuarded: a file that shrinks or whose
/// medium is pulled while it is mapped makes the kernel raise SIGBUS on the next read.
class MappedRange {
public:
    MappedRange(int fd, std::uint64_t offset, std::uint64_t length);
    ~MappedRange();
    MappedRange(const MappedRange&) = delete;
    MappedRange& operator=(const MappedRange&) = delete;

    const unsigned char* data() const { return m_data; }

private:
    void* m_base = nullptr;
    std::size_t m_mapped = 0;
    const unsigned char* m_data = nullptr;
};

/// Calls `read(context)` and returns true; returns false instead of ending the program when it
/// touched a mapped page that the file no longer backs (the SIGBUS of a shrunk file or a pulled
/// medium). `read` must hold nothing that needs a destructor: it is left by a long jump.
bool readGuarded(void (*read)(void* context), void* context);

} // namespace from
