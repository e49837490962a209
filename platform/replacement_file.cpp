// ReplacementFile: a locked temporary file beside the target, written whole, then renamed over
// it; and the removal of those that a killed writer left behind.
#include "platform/replacement_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>
#include <string_view>
#include <utility>

namespace filereplace {
namespace {

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kPrefix = ".start-";
constexpr std::string_view kSuffix = ".part";
constexpr std::size_t kRandomLetters = 10;

// A name the user does not see in the folder and that no two extractions share.
std::string temporaryName(std::mt19937_64& random) {
    std::string name(kPrefix);
    for (std::size_t i = 0; i < kRandomLetters; ++i)
        name += kLetters[random() % kLetters.size()];
    return name + std::string(kSuffix);
}

bool isTemporaryName(std::string_view name) {
    if (name.size() != kPrefix.size() + kRandomLetters + kSuffix.size() ||
        !name.starts_with(kPrefix) || !name.ends_with(kSuffix))
        return false;
    const auto letters = name.substr(kPrefix.size(), kRandomLetters);
    return letters.find_first_not_of(kLetters) == std::string_view::npos;
}

// Removes the temporary file `name` in the folder open as `folder` when it is a regular file of
// this user that no live process holds locked. A writer locks its file from creation until it
// is renamed, and the lock goes with the process, so a file nobody locks is a killed writer's.
void removeIfStale(int folder, const char* name) {
    const int fd = ::openat(folder, name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::fstatat(folder, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino)
        ::unlinkat(folder, name, 0);
    ::close(fd);
}

// Locks the just created temporary file for as long as it is open. False when a cleaner got
// to it first (it holds the lock, or has already removed the file): the caller takes another
// name. Where the file system has no locks the file is used unlocked; no cleaner removes it.
bool lockCreated(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;
    struct stat st {};
    return ::fstat(fd, &st) != 0 || st.st_nlink > 0;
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
    // Removed while still locked, so no cleaner takes it for a killed writer's.
    if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
    closeFile();
}

int ReplacementFile::create() {
    const auto slash = m_target.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : m_target.substr(0, slash + 1);
    if (folder.size() == m_target.size()) {
        struct stat st {};
        return ::stat(m_target.c_str(), &st) == 0 ? EISDIR : errno;
    }
    if (const int error = replaceable(m_target)) return error;
    struct stat st {};
    m_replacing = ::lstat(m_target.c_str(), &st) == 0;
    std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = folder + temporaryName(random);
        m_fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST) return errno;
        if (m_fd < 0) continue;
        if (lockCreated(m_fd)) {
            m_temporary = candidate;
            return 0;
        }
        closeFile();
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
    // A file that is to be replaced must not be replaced by bytes that are not yet on disk:
    // after a crash it would be gone and its replacement empty. This also brings out the
    // errors a file system holds back (quota, a network share). The file stays open, and so
    // locked, until it has its place.
    if (m_replacing && ::fdatasync(m_fd) != 0 && errno != EINVAL) return errno;
    return 0;
}

int ReplacementFile::commit() {
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) return errno;
    m_temporary.clear();
    if (m_replacing) {
        // Every byte was accepted by fdatasync; closing can no longer lose any.
        closeFile();
        return 0;
    }
    // Nothing was replaced, so nothing waited for the disk; a network share reports the
    // errors it held back on closing, and a copy that was not written whole is taken away.
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) == 0) return 0;
    const int error = errno;
    ::unlink(m_target.c_str());
    return error;
}

void removeStaleTemporaries(const std::string& hostFolder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> folder(::opendir(hostFolder.c_str()), ::closedir);
    if (!folder) return;
    while (const dirent* entry = ::readdir(folder.get()))
        if (isTemporaryName(entry->d_name)) removeIfStale(::dirfd(folder.get()), entry->d_name);
}

void ReplacementFile::closeFile() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

} // namespace filereplace
