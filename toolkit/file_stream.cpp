// Whole-file reads.
#include "toolkit/file_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/host_path.h"
#include "toolkit/messages.h"
#include "toolkit/toolkit_error.h"

namespace filestream {
namespace {

struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

std::optional<std::string> readAllOrNothing(std::string_view programPath) {
    const auto host = hostpath::resolve(programPath);
    if (!host) throw ToolkitError::openFailed(std::string(programPath), ENOENT);
    FileDescriptor file{::open(host->c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) throw ToolkitError::openFailed(*host, errno);
    struct stat st {};
    if (::fstat(file.fd, &st) == 0 && S_ISDIR(st.st_mode))
        throw ToolkitError::openFailed(*host, EISDIR);

    std::string bytes;
    if (st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const auto got = ::read(file.fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return bytes;
}

} // namespace filestream

namespace filestream {

std::string readAll(std::string_view programPath) {
    auto bytes = readAllOrNothing(programPath);
    if (!bytes) throw ToolkitError(QString::fromUtf8(messages::ReadError));
    return std::move(*bytes);
}

} // namespace filestream
