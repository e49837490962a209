// Mapping with MAP_POPULATE reads every page in one call rather than faulting them in one by
// one; the guard turns the SIGBUS of a page that has gone into an unreadable entry.
#include "from/mapped_range.h"

#include <csetjmp>
#include <csignal>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace from {
namespace {

thread_local sigjmp_buf* t_landing = nullptr;
// The guard is one handler for the whole process: the first guarded read puts it in place and
// the last one to end gives the earlier handler back, however many threads read at once.
std::mutex g_guardLock;
int g_guardedReads = 0;
struct sigaction g_previous {};

void onBusError(int, siginfo_t*, void*) {
    if (t_landing) siglongjmp(*t_landing, 1);
    // Not a guarded read: give the signal back to whoever had it. Returning repeats the access,
    // which raises it again for them.
    sigaction(SIGBUS, &g_previous, nullptr);
}

bool guardOn() {
    const std::lock_guard<std::mutex> hold(g_guardLock);
    if (g_guardedReads == 0) {
        struct sigaction guard {};
        guard.sa_sigaction = onBusError;
        guard.sa_flags = SA_SIGINFO;
        sigemptyset(&guard.sa_mask);
        if (sigaction(SIGBUS, &guard, &g_previous) != 0) return false;
    }
    ++g_guardedReads;
    return true;
}

void guardOff() {
    const std::lock_guard<std::mutex> hold(g_guardLock);
    if (--g_guardedReads == 0) sigaction(SIGBUS, &g_previous, nullptr);
}

} // namespace

MappedRange::MappedRange(int fd, std::uint64_t offset, std::uint64_t length) {
    struct stat st {};
    if (length == 0 || fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return;
    const auto size = static_cast<std::uint64_t>(st.st_size);
    if (offset > size || length > size - offset) return;
    const auto page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    const std::uint64_t start = offset / page * page;
    m_mapped = static_cast<std::size_t>(offset - start + length);
    void* base = mmap(nullptr, m_mapped, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd,
                      static_cast<off_t>(start));
    if (base == MAP_FAILED) return;
    m_base = base;
    m_data = static_cast<const unsigned char*>(base) + (offset - start);
}

MappedRange::~MappedRange() {
    if (m_base) munmap(m_base, m_mapped);
}

bool readGuarded(void (*read)(void* context), void* context) {
    if (!guardOn()) return false;
    sigjmp_buf landing;
    volatile bool whole = false;
    if (sigsetjmp(landing, 1) == 0) {
        t_landing = &landing;
        read(context);
        whole = true;
    }
    t_landing = nullptr;
    guardOff();
    return whole;
}

} // namespace from
