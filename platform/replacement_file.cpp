// ReplacementFile: a temporary file beside the target, written whole, then renamed over it.
#include "platform/replacement_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>

namespace filereplace {
namespace {

// A name the user does not see in the folder and that no two extractions share.
std::string temporaryName(std::mt19937_64& random) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string name = ".start-";
    for (int i = 0; i < 10; ++i)
        name += kLetters[random() % (sizeof kLetters - 1)];
    return name + ".part";
}

// The target's problems that the rename would not notice: a folder of that name, and a copy
// marked read-only (no write permission at all; root is not stopped by the bits alone).
int replaceable(const std::string& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!(st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH))) return EACCES;
    if (::access(target.c_str(), W_OK) != 0) return errno;
    return 0;
}

} // namespace

ReplacementFile::ReplacementFile(std::string hostTarget) : m_target(std::move(hostTarget)) {}

ReplacementFile::~ReplacementFile() {
    closeFile();
    if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
}

int ReplacementFile::create() {
    const auto slash = m_target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : m_target.substr(0, slash + 1);
    if (folder.size() == m_target.size()) {
        struct stat st {};
        return ::stat(m_target.c_str(), &st) == 0 ? EISDIR : errno;
    }
    if (const int error = replaceable(m_target)) return error;
    std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = folder + temporaryName(random);
        m_fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0) {
            m_temporary = candidate;
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

int ReplacementFile::write(std::span<const unsigned char> bytes) {
    // Large pieces, but below what a single write may move on Linux.
    constexpr std::size_t kPiece = 1u << 30;
    while (!bytes.empty()) {
        const auto written = ::write(m_fd, bytes.data(), std::min(bytes.size(), kPiece));
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        if (written == 0) return EIO;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    // Errors held back by the file system (quota, a network share) show only here.
    const int fd = m_fd;
    m_fd = -1;
    if (::fdatasync(fd) != 0 && errno != EINVAL) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    return ::close(fd) == 0 ? 0 : errno;
}

int ReplacementFile::commit() {
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) return errno;
    m_temporary.clear();
    return 0;
}

void ReplacementFile::closeFile() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

} // namespace filereplace
