// Whole-file reads.
#include "toolkit/file_stream.h"

#include <cerrno>
#include <new>

#include "platform/file_reading.h"
#include "platform/host_path.h"
#include "toolkit/messages.h"
#include "toolkit/toolkit_error.h"

namespace filestream {

std::optional<std::string> readAllOrNothing(std::string_view programPath, std::uint64_t limit) {
    const auto host = hostpath::resolve(programPath);
    if (!host) throw ToolkitError::openFailed(std::string(programPath), ENOENT);
    filereading::Descriptor file;
    std::uint64_t size = 0;
    if (const int error = filereading::openRegular(*host, file, size))
        throw ToolkitError::openFailed(*host, error);
    const ToolkitError outOfMemory(QString::fromUtf8(messages::OutOfMemory));
    if (size > limit) throw outOfMemory;
    std::string bytes;
    try {
        if (filereading::readUpTo(file.fd, size, bytes) != 0) return std::nullopt;
    } catch (const std::bad_alloc&) {
        throw outOfMemory;
    }
    return bytes;
}

std::string readAll(std::string_view programPath, std::uint64_t limit) {
    auto bytes = readAllOrNothing(programPath, limit);
    if (!bytes) throw ToolkitError(QString::fromUtf8(messages::ReadError));
    return std::move(*bytes);
}

} // namespace filestream
