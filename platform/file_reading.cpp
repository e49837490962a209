// Opening without blocking, the type check, and reads bounded by the size seen at open.
#include "platform/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace filereading {

Descriptor::~Descriptor() {
    if (fd >= 0) ::close(fd);
}

int openRegular(const std::string& hostPath, Descriptor& file, std::uint64_t& size,
                int extraFlags) {
    // Held in a local first, so each early return below closes it and leaves `file` and `size` as
    // the caller had them. The errno value is copied for the return before that close runs.
    Descriptor opened{
        ::open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | extraFlags)};
    if (opened.fd < 0) return errno;
    struct stat st {};
    if (::fstat(opened.fd, &st) != 0) return errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode)) return NotARegularFile;
    // Only the open had to be non-blocking; the other status flags are kept.
    const int flags = ::fcntl(opened.fd, F_GETFL);
    if (flags < 0 || ::fcntl(opened.fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return errno;
    size = static_cast<std::uint64_t>(st.st_size);
    // Whatever `file` held before goes to `opened` and is closed with it on return.
    std::swap(file.fd, opened.fd);
    return 0;
}

int readUpTo(int fd, std::uint64_t size, std::string& bytes) {
    // Sized in full up front so that read can fill it in place; the unused tail is cut off after
    // the loop.
    bytes.resize(size);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Below what a single read may move on Linux.
        constexpr std::size_t kPiece = 1u << 30;
        const auto got = ::read(fd, bytes.data() + done, std::min(bytes.size() - done, kPiece));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return 0;
}

} // namespace filereading
