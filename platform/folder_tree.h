// Every name in a folder and below it, as the host stores it, for checks of a whole medium.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace foldertree {

struct Entry {
    std::string folder; ///< host bytes, relative to the top, "" for the top itself
    std::string name;   ///< host bytes
    bool symbolicLink = false;
};

/// The entries of `hostFolder` and of every folder below it (symbolic links are listed, not
/// followed), folder by folder in the order the system lists them; at most `limit` entries
/// and `maxDepth` levels, so that a medium's folder cannot make the listing endless.
std::vector<Entry> entriesBelow(const std::string& hostFolder, std::size_t limit, int maxDepth);

} // namespace foldertree
