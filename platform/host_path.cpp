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
    const std::string name = codepage::fileNameAsCp1252(hostName);
    if (name.size() != wanted.size()) return false;
    for (std::size_t i = 0; i < wanted.size(); ++i)
        if (codepage::fileNameUpper(static_cast<unsigned char>(name[i])) !=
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

// Program text (cp1252, "\\" or "/") as host text (UTF-8, "/").
std::string withSlashes(std::string_view programText) {
    std::string path = codepage::cp1252ToUtf8(programText);
    for (char& c : path)
        if (c == '\\') c = '/';
    return path;
}

// The program folder as the host names it (bytes, as readlink gave them) and as the program
// writes it in its paths (cp1252 where the name can be written so, else the same bytes).
struct ProgramFolder {
    std::string host;
    std::string programForm;
};

bool isDynamicLoader(const std::string& file) {
    const std::string_view name = std::string_view(file).substr(file.rfind('/') + 1);
    return name.starts_with("ld-") && name.find(".so") != std::string_view::npos;
}

ProgramFolder namesOf(const std::string& hostFolder) {
    return {hostFolder, codepage::utf8ToCp1252(hostFolder).value_or(hostFolder)};
}

// The running executable's file as the system names it now. Started through the dynamic
// loader (a medium without exec bits), the kernel's name is the loader's, and the loader has
// put the program's own path in front of its arguments.
std::string executableFile() {
    std::vector<char> buffer(4096);
    std::size_t length = 0;
    for (;;) {
        const auto read = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (read < 0) return std::string();
        length = static_cast<std::size_t>(read);
        if (length < buffer.size()) break;
        buffer.resize(buffer.size() * 2);
    }
    const std::string exe(buffer.data(), length);
    if (!isDynamicLoader(exe) || !program_invocation_name) return exe;
    std::unique_ptr<char, void (*)(void*)> real(::realpath(program_invocation_name, nullptr),
                                                &std::free);
    return real ? std::string(real.get()) : exe;
}

ProgramFolder executableFolder() {
    const std::string exe = executableFile();
    return exe.empty() ? ProgramFolder{} : namesOf(exe.substr(0, exe.rfind('/') + 1));
}

// Asked at every preview: the folder the program was started from is looked up once.
ProgramFolder& programFolderNames() {
    static ProgramFolder folder = executableFolder();
    return folder;
}

} // namespace

std::optional<std::string> toHost(std::string_view programPath) {
    // The host's own folders are host bytes already: only the program's text after them is
    // cp1252.
    const ProgramFolder& program = programFolderNames();
    if (!program.programForm.empty() && programPath.starts_with(program.programForm))
        return program.host + withSlashes(programPath.substr(program.programForm.size()));
    std::string path = withSlashes(programPath);
    if (path.size() >= 2 && path[1] == ':') {
        const char drive = path[0];
        const bool letter = (drive >= 'a' && drive <= 'z') || (drive >= 'A' && drive <= 'Z');
        if (letter && drive != 'c' && drive != 'C') return std::nullopt;
        if (letter) {
            const std::string rest = path.substr(2);
            std::string home = homeFolder();
            if (!rest.empty() && rest.front() != '/' && !home.ends_with('/')) home += '/';
            return home + rest;
        }
    }
    return path;
}

std::optional<std::string> resolve(std::string_view programPath) {
    auto host = toHost(programPath);
    if (!host || host->empty() || exists(*host)) return host;
    const auto parts = splitComponents(*host);
    std::string built;
    bool asGiven = true; // `built` is still the host path's own beginning
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        if (i > 0) built += '/';
        std::string candidate = built + std::string(part);
        // The whole path as given was just found missing: asking again would tell nothing.
        const bool knownMissing = asGiven && i + 1 == parts.size();
        if (part.empty() || part == "." || part == ".." || (!knownMissing && exists(candidate))) {
            built = std::move(candidate);
            continue;
        }
        const auto match = findIgnoringCase(i == 0 ? std::string() : built, part);
        if (!match) return host;
        asGiven = asGiven && *match == part;
        built += *match;
    }
    return built;
}

bool sameFolder(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           S_ISDIR(first.st_mode) && first.st_dev == second.st_dev && first.st_ino == second.st_ino;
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

std::string programFolder() {
    return programFolderNames().programForm;
}

bool startedThroughLoader() {
    static const bool loader = [] {
        std::vector<char> buffer(4096);
        const auto length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
        return length > 0 &&
               isDynamicLoader(std::string(buffer.data(), static_cast<std::size_t>(length)));
    }();
    return loader;
}

std::string programFolderOnHost() {
    return programFolderNames().host;
}

void setProgramFolder(std::string hostFolder) {
    if (!hostFolder.empty() && !hostFolder.ends_with('/')) hostFolder += '/';
    programFolderNames() = hostFolder.empty() ? executableFolder() : namesOf(hostFolder);
}

std::string_view folderPart(std::string_view programPath) {
    const auto at = programPath.find_last_of("\\/:");
    return at == std::string_view::npos ? std::string_view() : programPath.substr(0, at + 1);
}

std::string_view fileNamePart(std::string_view programPath) {
    return programPath.substr(folderPart(programPath).size());
}

} // namespace hostpath
