// Listings with stat, reads through filereading, writes through ReplacementFile.
#include "platform/authoring/host_files.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "platform/file_reading.h"
#include "platform/replacement_file.h"

namespace hostfiles {
namespace {

// Lists, reads, replaces and removes host files, and makes folders and absolute paths. Failed
// system calls and the error codes of the filereading and filereplace helpers end in one function
// that throws the system's text for them. Questions about a path answer differently: a failed stat
// counts as a missing entry, and a path that cannot be resolved is shortened until it can.
[[noreturn]] void fail(int error) {
    throw std::runtime_error(std::strerror(error));
}

struct CloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

Kind kindOfMode(mode_t mode) {
    if (S_ISREG(mode)) return Kind::File;
    if (S_ISDIR(mode)) return Kind::Folder;
    return Kind::Other;
}

} // namespace

std::vector<Listed> listFolder(const std::string& hostFolder, std::size_t limit) {
    const std::unique_ptr<DIR, CloseFolder> folder(::opendir(hostFolder.c_str()));
    if (!folder) fail(errno);
    std::vector<Listed> entries;
    // readdir returns null both at the end and on an error; only errno tells them apart, so it is
    // cleared first.
    errno = 0;
    while (const dirent* entry = ::readdir(folder.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        // Tested before adding: with a limit of 2, two entries pass and the third throws.
        if (entries.size() == limit)
            throw std::runtime_error("more than " + std::to_string(limit) + " entries");
        entries.push_back({name, kindOf(hostFolder + "/" + name)});
        // The stat in kindOf may have set errno, for a dangling link say, which would look like a
        // failed listing after the loop.
        errno = 0;
    }
    if (errno != 0) fail(errno);
    return entries;
}

Kind kindOf(const std::string& hostPath) {
    struct stat st {};
    // Every failure counts as missing, a folder that may not be searched included.
    if (::stat(hostPath.c_str(), &st) != 0) return Kind::Missing;
    return kindOfMode(st.st_mode);
}

std::string readFile(const std::string& hostPath, std::uint64_t limit) {
    filereading::Descriptor file;
    std::uint64_t size = 0;
    const int opened = filereading::openRegular(hostPath, file, size);
    // This code is the helper's own and no errno value, so it is handled before fail sees it.
    if (opened == filereading::NotARegularFile)
        throw std::runtime_error("it is no plain file (a FIFO, device or socket)");
    if (opened != 0) fail(opened);
    if (size > limit)
        throw std::runtime_error("it is larger than " + std::to_string(limit >> 20) + " MiB");
    std::string bytes;
    if (const int read = filereading::readUpTo(file.fd, size, bytes); read != 0) fail(read);
    return bytes;
}

void replaceFile(const std::string& hostPath, std::string_view bytes) {
    filereplace::ReplacementFile file(hostPath);
    if (const int error = file.create(); error != 0) fail(error);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (const int error = file.write({data, bytes.size()}); error != 0) fail(error);
    // Reached only once the whole content has been written without an error.
    if (const int error = file.commit(); error != 0) fail(error);
}

void removeFile(const std::string& hostPath) {
    if (::unlink(hostPath.c_str()) != 0 && errno != ENOENT) fail(errno);
}

void makeFolders(const std::string& hostPath) {
    std::string path;
    std::size_t at = 0;
    while (at != std::string::npos) {
        // Searching from at + 1 steps over a leading slash: "/a/b" yields "/a", then "/a/b".
        const std::size_t next = hostPath.find('/', at + 1);
        path = hostPath.substr(0, next);
        at = next;
        if (path.empty() || path == "/") continue;
        if (::mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) fail(errno);
    }
    // EEXIST is also what mkdir reports for a plain file of that name, so the final path is
    // checked.
    if (kindOf(hostPath) != Kind::Folder) fail(ENOTDIR);
}

std::string canonical(const std::string& hostPath) {
    std::string existing = hostPath.empty() ? "." : hostPath;
    std::string rest;
    while (true) {
        // realpath fails unless the whole path exists, so each round moves the last name from
        // existing to rest. If only /srv exists, "/srv/new/x" leaves "new/x" in rest and gives
        // "/srv/new/x".
        const std::unique_ptr<char, decltype(&std::free)> real(
            ::realpath(existing.c_str(), nullptr), &std::free);
        if (real) {
            std::string result = real.get();
            if (!rest.empty()) result += (result == "/" ? "" : "/") + rest;
            return result;
        }
        const std::size_t slash = existing.find_last_of('/');
        const std::string last = slash == std::string::npos ? existing : existing.substr(slash + 1);
        // A trailing slash gives an empty name; that and "." add nothing to the path.
        if (!last.empty() && last != ".") rest = rest.empty() ? last : last + "/" + rest;
        if (slash == std::string::npos)
            existing = ".";
        else
            existing = slash == 0 ? "/" : existing.substr(0, slash);
    }
}

bool errorIsTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

} // namespace hostfiles
