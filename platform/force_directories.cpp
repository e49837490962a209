// ForceDirectories: one mkdir per missing component, from the top down.
#include "platform/force_directories.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/host_path.h"

bool ForceDirectories(std::string_view programPath) {
    const auto host = hostpath::toHost(programPath);
    if (!host || host->empty()) return false;
    // Starts at 1 to skip a leading "/": "/a/b/c" makes "/a", then "/a/b", and the last mkdir
    // makes the whole path.
    for (std::size_t at = host->find('/', 1); at != std::string::npos; at = host->find('/', at + 1))
        ::mkdir(host->substr(0, at).c_str(), 0777);
    ::mkdir(host->c_str(), 0777);
    // The mkdir results are ignored because existing folders fail too; this check alone decides.
    struct stat st {};
    return ::stat(host->c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
