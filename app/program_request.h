// What the command line asks of the program before it opens a window.
#pragma once

#include <optional>
#include <string>

namespace program {

/// --help and --version answer without a display; a folder argument names the medium.
/// Qt's own options (-platform xcb, -style fusion, ...) are left to the application object;
/// any other option is refused before anything opens.
enum class Request { Run, Help, Version, UnknownOption };

Request requestOf(int argc, char* const argv[]);

/// The first argument that is neither the program's option nor Qt's, or empty when none is.
std::string unknownOptionOf(int argc, char* const argv[]);

/// The line an unknown option gets: it names the option and points to --help.
std::string unknownOptionLine(const std::string& option);

/// The status the program ends with when its command line names an unknown option.
inline constexpr int kUsageStatus = 2;

/// The medium folder named on the command line (`start MEDIUM_FOLDER`), as host bytes: the last
/// argument when it is no option and not the value of one of Qt's options (-platform xcb).
std::optional<std::string> mediumOf(int argc, char* const argv[]);

/// The text --help prints.
const char* helpText();

/// The line --version prints.
const char* versionLine();

} // namespace program
