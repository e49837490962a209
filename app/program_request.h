// What the command line asks of the program before it opens a window.
#pragma once

namespace program {

/// The program takes no arguments of its own; --help and --version answer without a display.
/// Anything else (Qt's own options such as -platform) is left to the application object.
enum class Request { Run, Help, Version };

Request requestOf(int argc, char* const argv[]);

/// The text --help prints.
const char* helpText();

/// The line --version prints.
const char* versionLine();

} // namespace program
