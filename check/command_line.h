// The command line of start-check.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace check {

enum class Dump { None, Catalogue, Tips, Options };

struct CommandLine {
    std::string mediumFolder = ".";
    std::string programFolder; ///< empty: the folder that holds start-check (and start)
    Dump dump = Dump::None;
    bool json = false;
    bool strict = false;
    bool brief = false;
    bool readEntries = false;
    bool help = false;
    bool version = false;
    bool fixEncoding = false;
    bool sourceUtf8 = false; ///< tree.dat is the author's UTF-8
};

/// Parses the arguments after the program name. nullopt, with `error` set, for a command line
/// that cannot be followed.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error);

/// The usage text for --help.
const char* usageText();

} // namespace check
