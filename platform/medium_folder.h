// Where the program finds its medium when a file manager or launcher starts it elsewhere.
#pragma once

namespace mediumfolder {

/// A medium's start-up files lie beside the program. When the current folder holds none of
/// tree.dat, tips.rtf and start.inf and the program folder holds tree.dat, the program folder
/// becomes the current folder. Returns true when it changed the current folder.
bool enterProgramFolderWhenMediumIsThere();

} // namespace mediumfolder
