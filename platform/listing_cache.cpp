// The listing cache: one readdir per folder, names keyed by their case-folded cp1252 form.
#include "platform/listing_cache.h"

#include <dirent.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/codepage.h"
#include "platform/host_path.h"

namespace hostpath {
namespace {

struct Entry {
    unsigned char type; // d_type: DT_REG, DT_DIR, DT_LNK, DT_UNKNOWN, ...
};

// Looked up by views: a check asks millions of times and builds no key string for it.
struct ViewHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>{}(text);
    }
};
template <class T> using ByName = std::unordered_map<std::string, T, ViewHash, std::equal_to<>>;

struct Folder {
    bool missing = false; // the folder does not exist (or is not a folder)
    bool listed = false;  // false: could not be read for another reason; ask the disk
    ByName<Entry> byName;
    ByName<std::string> byFoldedName; // first match wins, as readdir
};

std::string foldedName(std::string_view cp1252) {
    std::string folded(cp1252);
    for (char& c : folded)
        c = static_cast<char>(codepage::fileNameUpper(static_cast<unsigned char>(c)));
    return folded;
}

Folder readFolder(const std::string& path) {
    Folder folder;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(path.c_str()), &::closedir);
    if (!dir) {
        folder.missing = errno == ENOENT || errno == ENOTDIR;
        return folder;
    }
    folder.listed = true;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name(entry->d_name);
        folder.byName.emplace(name, Entry{entry->d_type});
        folder.byFoldedName.emplace(foldedName(codepage::fileNameAsCp1252(name)), name);
    }
    return folder;
}

ByName<Folder>* active = nullptr;
std::string* activeCurrentFolder = nullptr;

const Folder& folderAt(std::string_view path) {
    const std::string_view key = path.empty() ? std::string_view(".") : path;
    auto found = active->find(key);
    if (found == active->end()) {
        const std::string owned(key);
        found = active->emplace(owned, readFolder(owned)).first;
    }
    return found->second;
}

// The folder and name of a host path, nullopt for names a listing cannot answer for.
std::optional<std::pair<std::string_view, std::string_view>> split(std::string_view hostPath) {
    const auto slash = hostPath.find_last_of('/');
    const std::string_view name =
        slash == std::string_view::npos ? hostPath : hostPath.substr(slash + 1);
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    const std::string_view folder = slash == std::string_view::npos ? std::string_view(".")
                                    : slash == 0                    ? std::string_view("/")
                                                                    : hostPath.substr(0, slash);
    return std::pair{folder, name};
}

// The listing entry for a host path: nullopt when the cache cannot tell, a null Entry pointer
// when the path names nothing.
std::optional<const Entry*> lookUp(const std::string& hostPath) {
    if (!active) return std::nullopt;
    const auto parts = split(hostPath);
    if (!parts) return std::nullopt;
    const Folder& folder = folderAt(parts->first);
    if (folder.missing) return nullptr;
    if (!folder.listed) return std::nullopt;
    const auto found = folder.byName.find(parts->second);
    return found == folder.byName.end() ? nullptr : &found->second;
}

} // namespace

ListingCache::ListingCache() {
    if (!active) active = new ByName<Folder>();
}

ListingCache::~ListingCache() {
    delete active;
    active = nullptr;
    delete activeCurrentFolder;
    activeCurrentFolder = nullptr;
}

namespace listing {

const std::string* currentFolder() {
    if (!active) return nullptr;
    if (!activeCurrentFolder) {
        std::string folder = absolute("");
        if (folder.empty() || folder.back() != '/') return nullptr; // getcwd failed
        activeCurrentFolder = new std::string(std::move(folder));
    }
    return activeCurrentFolder;
}

std::optional<bool> exists(const std::string& hostPath) {
    const auto entry = lookUp(hostPath);
    if (!entry) return std::nullopt;
    return *entry != nullptr;
}

std::optional<bool> isRegularFile(const std::string& hostPath) {
    const auto entry = lookUp(hostPath);
    if (!entry) return std::nullopt;
    if (!*entry) return false;
    if ((*entry)->type == DT_REG) return true;
    if ((*entry)->type == DT_LNK || (*entry)->type == DT_UNKNOWN) return std::nullopt;
    return false;
}

std::optional<std::optional<std::string>> findIgnoringCase(const std::string& folderPath,
                                                           std::string_view wanted) {
    if (!active) return std::nullopt;
    const Folder& folder = folderAt(folderPath);
    if (!folder.listed) return std::optional<std::string>();
    const auto found = folder.byFoldedName.find(foldedName(wanted));
    if (found == folder.byFoldedName.end()) return std::optional<std::string>();
    return std::optional<std::string>(found->second);
}

} // namespace listing
} // namespace hostpath
