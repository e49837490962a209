// Program paths (8-bit cp1252 text with "\" and drive letters, as the program builds them)
// turned into host paths at the moment a file is touched.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hostpath {

/// The host path (UTF-8, "/") that a program path names, without touching the disk:
/// "\" and "/" both separate; a leading "c:" or "C:" stands for the user's home folder; cp1252
/// becomes UTF-8, except in the home folder and the program folder, which stay host bytes. nullopt
/// for a path on any other drive, which names nothing here. A relative path stays relative to the
/// current folder.
std::optional<std::string> toHost(std::string_view programPath);

/// Like toHost, but when the path does not exist as written, each component is matched
/// against the folder's entries without regard to case (exact names first). Returns the
/// host path of the existing file or folder, or the plain toHost result when nothing matches.
std::optional<std::string> resolve(std::string_view programPath);

/// `hostPath` made absolute against the current folder, for messages.
std::string absolute(std::string_view hostPath);
/// Whether two host paths name the same existing folder, however each is spelt (links,
/// "..", a relative path).
bool sameFolder(const std::string& a, const std::string& b);

/// True when the program path names an existing file; a folder does not count.
bool fileExists(std::string_view programPath);

/// The folder of the running executable as a program path, ending in a separator. Paths that
/// start with it name files in that folder whatever bytes its host name holds.
std::string programFolder();
/// The same folder as the host names it (bytes, ending in "/"), for opening and messages.
std::string programFolderOnHost();

/// True when the program was started through the dynamic loader (ld.so PROGRAM), as a launcher
/// does where the program file has no exec bit; the program folder is then still the folder
/// of the program file.
bool startedThroughLoader();

/// Makes the program folder `hostFolder` (host bytes, absolute) in place of the executable's
/// folder: for an installed program told its medium, and for tools that check a medium laid
/// out elsewhere. An empty `hostFolder` restores the executable's folder.
void setProgramFolder(std::string hostFolder);

/// The folder part of a program path: up to and including its last "\", "/" or ":".
std::string_view folderPart(std::string_view programPath);
/// The file-name part of a program path: everything after its folder part.
std::string_view fileNamePart(std::string_view programPath);

} // namespace hostpath
