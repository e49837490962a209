// Where the program finds its medium: beside itself, in a folder it is told, or mounted.
#pragma once

#include <string>
#include <vector>

namespace mediumfolder {

/// A medium's start-up files lie beside the program. When the current folder holds none of
/// tree.dat, tips.rtf and start.inf and the program folder holds tree.dat, the program folder
/// becomes the current folder. Returns true when it changed the current folder.
bool enterProgramFolderWhenMediumIsThere();

/// True when the current folder holds one of tree.dat, tips.rtf and start.inf.
bool currentFolderHoldsMedium();

/// True when the program folder holds tree.dat: the program lies on a medium itself.
bool programLiesOnMedium();

/// Makes `hostFolder` (host bytes) the current folder; when the program does not lie on a
/// medium itself (installed under a prefix), also the folder of shots/ and vorlagen.dat.
/// Returns 0 or the errno of entering it.
int enterMedium(const std::string& hostFolder);

/// Makes `hostFolder` (host bytes) the current folder; false when it cannot be entered.
bool enterFolder(const std::string& hostFolder);

/// The folders below which the desktop mounts removable media for this user:
/// /media/USER and /run/media/USER.
std::vector<std::string> mountFolders();

/// The folders directly below each of `mountFolders` whose catalogue (tree.dat, any letter
/// case) is a file: the media a person may mean. Host paths, sorted, without duplicates.
std::vector<std::string> mediaBelow(const std::vector<std::string>& mountFolders);

} // namespace mediumfolder
