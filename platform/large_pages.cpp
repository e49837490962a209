// Large pages through madvise: only whole 2 MiB steps inside the range are advised.
#include "platform/large_pages.h"

#include <sys/mman.h>

#include <cstdint>

namespace {

constexpr std::uintptr_t LargePage = std::uintptr_t{2} << 20;

} // namespace

void adviseLargePages(const void* start, std::size_t bytes) {
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t first = (begin + LargePage - 1) & ~(LargePage - 1);
    const std::uintptr_t end = (begin + bytes) & ~(LargePage - 1);
    if (!start || end <= first) return;
    // Advice only: where the system has large pages switched off, the array keeps small ones.
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}
