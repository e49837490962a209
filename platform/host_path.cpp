// Program paths to host paths: separators, the C: drive, cp1252 names, and letter case.
#include "platform/host_path.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "platform/codepage.h"
#include "platform/listing_cache.h"

namespace hostpath {
namespace {

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

bool exists(const std::string& hostPath) {
    if (const auto known = listing::exists(hostPath)) return *known;
    struct stat st {};
    return ::stat(hostPath.c_str(), &st) == 0;
}

bool sameFileName(std::string_view hostName, std::string_view wanted) {
    const auto name = codepage::utf8ToCp1252(hostName);
    if (!name || name->size() != wanted.size()) return false;
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (codepage::fileNameUpper(static_cast<unsigned char>((*name)[i])) !=
            codepage::fileNameUpper(static_cast<unsigned char>(wanted[i])))
            return false;
    return true;
}

// The entry of `folder` whose name matches `component` without regard to case.
std::optional<std::string> findIgnoringCase(const std::string& folder, std::string_view component) {
    const auto wanted = codepage::utf8ToCp1252(component);
    if (!wanted) return std::nullopt;
    if (auto listed = listing::findIgnoringCase(folder, *wanted)) return *listed;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()),
                                            &::closedir);
    if (!dir) return std::nullopt;
    while (const dirent* entry = ::readdir(dir.get()))
        if (sameFileName(entry->d_name, *wanted)) return std::string(entry->d_name);
    return std::nullopt;
}

std::vector<std::string_view> splitComponents(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto end = std::min(path.find('/', start), path.size());
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

} // namespace

std::optional<std::string> toHost(std::string_view programPath) {
    std::string path(programPath);
    for (char& c : path)
        if (c == '\\') c = '/';
    if (path.size() >= 2 && path[1] == ':') {
        const char drive = path[0];
        const bool letter = (drive >= 'a' && drive <= 'z') || (drive >= 'A' && drive <= 'Z');
        if (letter && drive != 'c' && drive != 'C') return std::nullopt;
        if (letter) {
            std::string rest = path.substr(2);
            path = homeFolder();
            if (!rest.empty() && rest.front() != '/') path += '/';
            path += rest;
        }
    }
    return codepage::cp1252ToUtf8(path);
}

std::optional<std::string> resolve(std::string_view programPath) {
    auto host = toHost(programPath);
    if (!host || host->empty() || exists(*host)) return host;
    const auto parts = splitComponents(*host);
    std::string built;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        if (i > 0) built += '/';
        std::string candidate = built + std::string(part);
        if (part.empty() || part == "." || part == ".." || exists(candidate)) {
            built = std::move(candidate);
            continue;
        }
        const auto match = findIgnoringCase(i == 0 ? std::string() : built, part);
        if (!match) return host;
        built += *match;
    }
    return built;
}

std::string absolute(std::string_view hostPath) {
    if (!hostPath.empty() && hostPath.front() == '/') return std::string(hostPath);
    // A tool naming a whole medium's files asks for the current folder once.
    if (!hostPath.empty())
        if (const std::string* folder = listing::currentFolder())
            return *folder + std::string(hostPath);
    std::vector<char> buffer(4096);
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (errno != ERANGE) return std::string(hostPath);
        buffer.resize(buffer.size() * 2);
    }
    std::string folder(buffer.data());
    if (folder.back() != '/') folder += '/';
    return folder + std::string(hostPath);
}

bool fileExists(std::string_view programPath) {
    const auto host = resolve(programPath);
    if (!host || host->empty()) return false;
    if (const auto regular = listing::isRegularFile(*host)) return *regular;
    struct stat st {};
    return ::stat(host->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {
std::string g_programFolderForTools;
} // namespace

void setProgramFolderForTools(std::string folder) {
    g_programFolderForTools = std::move(folder);
}

namespace {

// The folder of the executable's file, as the system names it now.
std::string executableFolder() {
    std::vector<char> buffer(4096);
    for (;;) {
        const auto length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) return std::string();
        if (static_cast<std::size_t>(length) < buffer.size()) {
            std::string exe(buffer.data(), static_cast<std::size_t>(length));
            // A folder name that cp1252 cannot write stays as its UTF-8 bytes.
            auto folder = codepage::utf8ToCp1252(exe).value_or(exe);
            return std::string(folderPart(folder));
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

std::string programFolder() {
    if (!g_programFolderForTools.empty()) return g_programFolderForTools;
    // Asked at every preview: the folder the program was started from is looked up once.
    static const std::string folder = executableFolder();
    return folder;
}

std::string_view folderPart(std::string_view programPath) {
    const auto at = programPath.find_last_of("\\/:");
    return at == std::string_view::npos ? std::string_view() : programPath.substr(0, at + 1);
}

std::string_view fileNamePart(std::string_view programPath) {
    return programPath.substr(folderPart(programPath).size());
}

} // namespace hostpath
