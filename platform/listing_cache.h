// Folder listings read once and remembered while a tool looks up a whole medium's names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hostpath {

/// While one lives, path lookups (resolve, fileExists) read each folder once and answer from
/// that listing: for tools that check thousands of names on a medium that does not change
/// meanwhile. The program itself never makes one and looks at the disk afresh every time.
class ListingCache {
public:
    ListingCache();
    ~ListingCache();
    ListingCache(const ListingCache&) = delete;
    ListingCache& operator=(const ListingCache&) = delete;
};

namespace listing {

/// The current folder, ending in '/', as it was first asked for while the cache lives; null
/// when no cache is active. A tool that holds a cache does not change folders meanwhile.
const std::string* currentFolder();
/// Whether `hostPath` names something, nullopt when no cache is active or it cannot tell.
std::optional<bool> exists(const std::string& hostPath);
/// Whether `hostPath` names a regular file, nullopt when no cache is active or it cannot tell.
std::optional<bool> isRegularFile(const std::string& hostPath);
/// The name in `folder` that matches the cp1252 `wanted` without regard to case: outer nullopt
/// when no cache is active, inner nullopt when nothing matches.
std::optional<std::optional<std::string>> findIgnoringCase(const std::string& folder,
                                                           std::string_view wanted);

} // namespace listing
} // namespace hostpath
