// readdir over a tree, without following links and without growing past its limits.
#include "platform/folder_tree.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

namespace foldertree {
namespace {

// `entries` is shared by the whole recursion, so `limit` counts the total, not one folder's names.
void list(const std::string& top, const std::string& relative, std::size_t limit, int depth,
          std::vector<Entry>& entries) {
    const std::string folder = relative.empty() ? top : top + "/" + relative;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir) return;
    // Folders are entered only after the loop, so a folder's own names stay together. `dir` stays
    // open meanwhile: one open directory per level, bounded by `depth`.
    std::vector<std::string> folders;
    while (const dirent* found = ::readdir(dir.get())) {
        const std::string name = found->d_name;
        if (name == "." || name == "..") continue;
        if (entries.size() >= limit) return;
        struct stat st {};
        // With lstat a link to a folder is not S_ISDIR, so link loops are never entered. A name
        // that cannot be examined is left out.
        if (::lstat((folder + "/" + name).c_str(), &st) != 0) continue;
        entries.push_back({relative, name, S_ISLNK(st.st_mode)});
        if (S_ISDIR(st.st_mode)) folders.push_back(relative.empty() ? name : relative + "/" + name);
    }
    // A depth of 1 lists the top folder alone; 2 adds the entries of its direct subfolders.
    if (depth <= 1) return;
    for (const std::string& below : folders)
        list(top, below, limit, depth - 1, entries);
}

} // namespace

std::vector<Entry> entriesBelow(const std::string& hostFolder, std::size_t limit, int maxDepth) {
    std::vector<Entry> entries;
    list(hostFolder, std::string(), limit, maxDepth, entries);
    return entries;
}

} // namespace foldertree
