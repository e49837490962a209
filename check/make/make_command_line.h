// The command line of start-make.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "check/make/medium_maker.h"

namespace make {

struct CommandLine {
    MakeOptions options;
    bool help = false;
    bool version = false;
};

/// Parses the arguments after the program name; `cores` is -j's default. nullopt, with `error`
/// set, for a command line that cannot be followed.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, int cores,
                                            std::string& error);

/// The usage text for --help.
const char* usageText();

} // namespace make
