// Whole-file reads.
#include "toolkit/file_stream.h"

#include <cerrno>
#include <new>

#include "platform/file_reading.h"
#include "platform/host_path.h"
#include "toolkit/messages.h"
#include "toolkit/toolkit_error.h"

namespace filestream {

namespace {

// Opens and reads the file into `bytes`; false when reading failed after it opened.
bool readInto(std::string_view programPath, std::uint64_t limit, std::string& bytes) {
    const auto host = hostpath::resolve(programPath);
    // Without a host path the message can only name the path as the program gave it.
    if (!host) throw ToolkitError::openFailed(std::string(programPath), ENOENT);
    filereading::Descriptor file;
    std::uint64_t size = 0;
    if (const int error = filereading::openRegular(*host, file, size))
        throw ToolkitError::openFailed(*host, error);
    // Made before the read, so that the handler below need not build a message when memory has
    // just run out.
    const ToolkitError outOfMemory(QString::fromUtf8(messages::OutOfMemory));
    // Checked before any byte is read, so an oversized file never claims its buffer; a size equal
    // to `limit` passes.
    if (size > limit) throw outOfMemory;
    try {
        return filereading::readUpTo(file.fd, size, bytes) == 0;
    } catch (const std::bad_alloc&) {
        throw outOfMemory;
    }
}

} // namespace

// Only a failed read becomes nullopt: a file that cannot be opened, is too large or cannot be held
// still throws from readInto.
std::optional<std::string> readAllOrNothing(std::string_view programPath, std::uint64_t limit) {
    std::string bytes;
    if (!readInto(programPath, limit, bytes)) return std::nullopt;
    return bytes;
}

std::string readAll(std::string_view programPath, std::uint64_t limit) {
    std::string bytes;
    readAllInto(programPath, limit, bytes);
    return bytes;
}

// Turns the one failure that readInto reports by its result into an exception; the others already
// arrive as exceptions.
void readAllInto(std::string_view programPath, std::uint64_t limit, std::string& bytes) {
    if (!readInto(programPath, limit, bytes))
        throw ToolkitError(QString::fromUtf8(messages::ReadError));
}

} // namespace filestream
