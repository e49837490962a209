// The start-up files are looked for as the loaders look for them: case-insensitively.
#include "platform/medium_folder.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <strings.h>

#include "platform/host_path.h"

namespace mediumfolder {
namespace {

// The passwd entry of the real user id wins over USER. An empty result means neither gave a name,
// and mountFolders() then returns no folders.
std::string userName() {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
    if (const char* user = std::getenv("USER"); user && *user) return user;
    return std::string();
}

// The folder's entry named tree.dat in any letter case, when it is a file.
bool holdsCatalogue(const std::string& folder) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir) return false;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (::strcasecmp(entry->d_name, "tree.dat") != 0) continue;
        struct stat st {};
        // stat follows symbolic links, so a link to a regular file counts. A folder of that name
        // does not, and the search goes on, as another spelling may still match.
        if (::stat((folder + "/" + entry->d_name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            return true;
    }
    return false;
}

} // namespace

bool currentFolderHoldsMedium() {
    for (const char* name : {"tree.dat", "tips.rtf", "start.inf"})
        if (hostpath::fileExists(name)) return true;
    return false;
}

bool programLiesOnMedium() {
    const std::string folder = hostpath::programFolder();
    // The name is appended without a separator, so the folder has to end in '/'. An empty folder
    // would turn this into a lookup in the current folder.
    return !folder.empty() && hostpath::fileExists(folder + "tree.dat");
}

bool enterProgramFolderWhenMediumIsThere() {
    // The current folder has precedence: when it already holds a medium, nothing changes, even if
    // the program folder holds one too.
    if (currentFolderHoldsMedium() || !programLiesOnMedium()) return false;
    const auto host = hostpath::resolve(hostpath::programFolder());
    return host && ::chdir(host->c_str()) == 0;
}

int enterMedium(const std::string& hostFolder) {
    // Made absolute before chdir, since a relative path would afterwards be taken from the new
    // folder.
    const std::string absolute = hostpath::absolute(hostFolder);
    if (::chdir(absolute.c_str()) != 0) return errno;
    if (!programLiesOnMedium()) hostpath::setProgramFolder(absolute);
    return 0;
}

bool enterFolder(const std::string& hostFolder) {
    return ::chdir(hostFolder.c_str()) == 0;
}

std::vector<std::string> mountFolders() {
    const std::string user = userName();
    if (user.empty()) return {};
    return {"/media/" + user, "/run/media/" + user};
}

std::vector<std::string> mediaBelow(const std::vector<std::string>& mountFolders) {
    std::vector<std::string> media;
    for (const std::string& mounts : mountFolders) {
        std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(mounts.c_str()), &::closedir);
        if (!dir) continue;
        while (const dirent* entry = ::readdir(dir.get())) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..") continue;
            const std::string folder = mounts + "/" + name;
            // Entries that are not folders need no check of their own: opendir fails on them in
            // holdsCatalogue().
            if (holdsCatalogue(folder)) media.push_back(folder);
        }
    }
    std::sort(media.begin(), media.end());
    // unique drops only neighbouring equals, hence the sort first. Passing "/a" twice with a
    // medium "x" gives "/a/x" twice, and one stays.
    media.erase(std::unique(media.begin(), media.end()), media.end());
    return media;
}

} // namespace mediumfolder
