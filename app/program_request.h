// What the command line asks of the program before it opens a window.
#pragma once

#include <optional>
#include <string>

namespace program {

/// --help and --version answer without a display; a folder argument names the medium.
/// Options (Qt's own such as -platform) are left to the application object.
enum class Request { Run, Help, Version };

Request requestOf(int argc, char* const argv[]);

/// The medium folder named on the command line (`start MEDIUM_FOLDER`), as host bytes: the last
/// argument when it is no option and not the value of one of Qt's options (-platform xcb).
std::optional<std::string> mediumOf(int argc, char* const argv[]);

/// The text --help prints.
const char* helpText();

/// The line --version prints.
const char* versionLine();

} // namespace program
