// Earlier copies: compared piece by piece, and moved to a free numbered name beside them.
#include "platform/earlier_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/copy_record.h"
#include "platform/file_reading.h"

namespace earliercopy {
namespace {

// Renames without ever replacing `to`; where the file system cannot say so in one call, a
// hard link does the same.
int renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    if (::link(from.c_str(), to.c_str()) != 0) return errno;
    return ::unlink(from.c_str()) == 0 ? 0 : errno;
}

} // namespace

bool holdsBytes(const std::string& hostPath, std::span<const unsigned char> bytes) {
    filereading::Descriptor file;
    std::uint64_t size = 0;
    if (filereading::openRegular(hostPath, file, size, O_NOFOLLOW) != 0 || size != bytes.size())
        return false;
    // Read in pieces: the copy may be as large as the entry, which is already in memory.
    std::vector<unsigned char> piece(256u << 10);
    for (std::size_t done = 0; done < bytes.size();) {
        const auto got = ::read(file.fd, piece.data(), std::min(piece.size(), bytes.size() - done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        if (std::memcmp(piece.data(), bytes.data() + done, static_cast<std::size_t>(got)) != 0)
            return false;
        done += static_cast<std::size_t>(got);
    }
    unsigned char extra;
    return ::read(file.fd, &extra, 1) == 0;
}

std::string numberedName(std::string_view fileName, int number) {
    auto dot = fileName.rfind('.');
    if (dot == 0 || dot == std::string_view::npos) dot = fileName.size();
    return std::string(fileName.substr(0, dot)) + " (" + std::to_string(number) + ")" +
           std::string(fileName.substr(dot));
}

int moveAside(const std::string& hostPath) {
    const auto slash = hostPath.rfind('/');
    const std::size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    const std::string folder = hostPath.substr(0, nameAt);
    const std::string name = hostPath.substr(nameAt);
    // Enough for any folder a person keeps; beyond it the copy is not replaced.
    constexpr int kMostNumbers = 9999;
    for (int number = 1; number <= kMostNumbers; ++number) {
        const int error = renameNoReplace(hostPath, folder + numberedName(name, number));
        if (error != EEXIST) return error;
    }
    return EEXIST;
}

int keepChangedCopy(const std::string& hostPath, std::span<const unsigned char> bytes) {
    struct stat st {};
    if (::lstat(hostPath.c_str(), &st) != 0) return 0;
    // A link, FIFO or device is moved aside unopened: opening a FIFO would wait for a writer.
    // The bytes first: a template opened again finds its own bytes there, and comparing them
    // costs less than checksumming them for the record.
    if (S_ISREG(st.st_mode) && (holdsBytes(hostPath, bytes) || copyrecord::unchanged(hostPath)))
        return 0;
    return moveAside(hostPath);
}

} // namespace earliercopy
