// The guard page: an anonymous mapping whose last page is made inaccessible.
#include "fuzz/guard_page.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace fuzz {

// Copies bytes so that they end exactly where an inaccessible page begins. The constructor maps
// whole pages, protects the last one and leaves any slack in front of the copy; the destructor
// unmaps that same range.
GuardedBytes::GuardedBytes(std::string_view bytes) : m_size(bytes.size()) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // Rounds up to whole pages: with 4096-byte pages, 5000 bytes need 8192, and 0 bytes need none.
    const std::size_t readable = (bytes.size() + page - 1) / page * page;
    m_mapped = readable + page;
    m_mapping = mmap(nullptr, m_mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m_mapping == MAP_FAILED) throw std::runtime_error("cannot map the guarded bytes");
    char* base = static_cast<char*>(m_mapping);
    if (mprotect(base + readable, page, PROT_NONE) != 0) {
        // The destructor doesn't run when the constructor throws, so the mapping is released here.
        munmap(m_mapping, m_mapped);
        throw std::runtime_error("cannot protect the guard page");
    }
    char* start = base + readable - bytes.size();
    if (!bytes.empty()) std::memcpy(start, bytes.data(), bytes.size());
    m_data = start;
}

GuardedBytes::~GuardedBytes() {
    munmap(m_mapping, m_mapped);
}

} // namespace fuzz
