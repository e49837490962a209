// The folder that holds the template files, as the options file set it.
#pragma once

#include <string>

/// Empty at start; the window sets it from every "Path=" line of the options file (the last one
/// wins); cleared when the program ends. cp1252 program path, used exactly as read. Read only by
/// GetTemplateFile().
extern std::string TemplatePath;
