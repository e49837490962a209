// The folder that holds the template files, as the options file set it.
#pragma once

#include <string>

/// Empty at start; set by every "Path=" line of the options file (the last one wins); cleared
/// when the program ends. cp1252 program path, used exactly as read.
extern std::string TemplatePath;
