// Taking a template that is not on the medium as a file out of the archive beside the program.
#pragma once

#include <string>

/// Where copies taken out of the archive are written (the user's home folder stands for c:).
inline constexpr const char* ExtractionFolder = "c:\\programme\\mustervorlagen";

/// Looks `lookupText` up in "vorlagen.dat" in the program folder, writes the entry's bytes to
/// ExtractionFolder + "\" + the file-name part of `lookupText`, and opens that copy with
/// OpenWithShell. No archive or no entry: nothing happens. Throws ToolkitError for the memory,
/// create and write failures, before anything is opened.
void ExtractAndOpen(const std::string& lookupText);

/// ExtractAndOpen with the archive at the program path `archivePath` in place of the one in
/// the program folder.
void extractAndOpenFrom(const std::string& archivePath, const std::string& lookupText);
