// The start-up files are looked for as the loaders look for them: case-insensitively.
#include "platform/medium_folder.h"

#include <unistd.h>

#include <string>

#include "platform/host_path.h"

namespace mediumfolder {

bool enterProgramFolderWhenMediumIsThere() {
    for (const char* name : {"tree.dat", "tips.rtf", "start.inf"})
        if (hostpath::fileExists(name)) return false;
    const std::string folder = hostpath::programFolder();
    if (folder.empty() || !hostpath::fileExists(folder + "tree.dat")) return false;
    const auto host = hostpath::resolve(folder);
    return host && ::chdir(host->c_str()) == 0;
}

} // namespace mediumfolder
