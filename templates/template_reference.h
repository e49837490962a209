// From a catalogue entry's text to its template's name, template file and preview picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The folder that holds the template files: empty at start; the window sets it from every
/// "Path=" line of the options file (the last one wins); cleared when the program ends. cp1252
/// program path, used exactly as read.
extern std::string TemplatePath;

/// The file name between the first "[" and the first "]" of `entryText`, exactly as written
/// (possibly empty). nullopt when the text has neither bracket: the entry is a heading.
std::optional<std::string> GetTemplateName(std::string_view entryText);

/// The program path of the template file: TemplatePath + "\" + `TemplateName`, or the name alone
/// (relative to the current folder) when TemplatePath is empty.
std::string GetTemplateFile(const std::string& TemplateName);

/// The same for the template folder `folder` in place of TemplatePath.
std::string templateFileIn(const std::string& folder, const std::string& TemplateName);

/// The program path of the preview picture: the program folder + "shots\" + `TemplateName`
/// without its last four characters + ".png".
std::string GetPreviewFile(const std::string& TemplateName);
