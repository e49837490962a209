// Reading files that may be FIFOs, devices or endless: opened without waiting, checked, bounded.
#pragma once

#include <cerrno>
#include <cstdint>
#include <string>

namespace filereading {

/// The errno value that stands for a FIFO, device or socket where a file was expected.
inline constexpr int NotARegularFile = EOPNOTSUPP;

/// An open file descriptor, closed when destroyed.
struct Descriptor {
    int fd = -1;
    Descriptor() = default;
    explicit Descriptor(int open) : fd(open) {}
    ~Descriptor();
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

/// Opens the host file `hostPath` for reading without waiting on it (a FIFO without a writer
/// or a device would block the window), then checks with fstat that it is a regular file and
/// switches blocking back on. `extraFlags` are added to open's (O_NOFOLLOW: a link is refused).
/// 0 with `file` open and `size` the size seen now; otherwise the errno value: EISDIR for a
/// folder, NotARegularFile for anything else that is no regular file.
int openRegular(const std::string& hostPath, Descriptor& file, std::uint64_t& size,
                int extraFlags = 0);

/// Reads the file open as `fd` from where it stands into `bytes`, at most `size` bytes (the
/// size seen at open: a file that grows is not followed, one that shrinks gives fewer).
/// 0, or the errno value of a failed read. Throws std::bad_alloc when `size` cannot be held.
int readUpTo(int fd, std::uint64_t size, std::string& bytes);

} // namespace filereading
