// Bytes whose last one ends a readable page with an unmapped page after it, so that reading
// one byte past their end faults at once instead of reading what happens to lie there.
#pragma once

#include <cstddef>
#include <string_view>

namespace fuzz {

class GuardedBytes {
public:
    /// A copy of `bytes`, its end flush against the guard page.
    explicit GuardedBytes(std::string_view bytes);
    ~GuardedBytes();
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;

    std::string_view view() const { return {m_data, m_size}; }

private:
    void* m_mapping = nullptr;
    std::size_t m_mapped = 0;
    const char* m_data = nullptr;
    std::size_t m_size = 0;
};

} // namespace fuzz
