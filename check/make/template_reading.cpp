// Templates read the hostile way: the reason for a refusal said in the author's words.
#include "check/make/template_reading.h"

#include "platform/file_reading.h"

#include <cstring>
#include <stdexcept>

namespace make {

namespace {

// Fetches a file's bytes or throws with a reason fit to show. readTemplate takes the size found at
// open, holds it against the limit and reads no further than that size, while refusal words a
// nonzero error from either step.
std::string refusal(int error) {
    if (error == EISDIR) return "it is a folder";
    if (error == filereading::NotARegularFile) return "it is not a plain file";
    return std::strerror(error);
}

} // namespace

std::string readTemplate(const std::string& hostPath, std::uint64_t limit) {
    filereading::Descriptor file;
    std::uint64_t size = 0;
    if (const int error = filereading::openRegular(hostPath, file, size); error != 0)
        throw std::runtime_error(refusal(error));
    // Tested before the read, so an oversized file is never loaded. The shift rounds down to whole
    // MiB: 1 << 30 reads as 1024.
    if (size > limit)
        throw std::runtime_error("it is larger than " + std::to_string(limit >> 20) + " MiB");
    std::string bytes;
    if (const int error = filereading::readUpTo(file.fd, size, bytes); error != 0)
        throw std::runtime_error(refusal(error));
    return bytes;
}

} // namespace make
