// Arguments: one medium folder and a few options.
#include "check/command_line.h"

#include "check/option_values.h"

namespace check {
namespace {

// Matches the exact lower-case names. Dump::None has no name here, so it can only come from
// leaving the option out.
std::optional<Dump> dumpNamed(const std::string& name) {
    if (name == "catalogue") return Dump::Catalogue;
    if (name == "tips") return Dump::Tips;
    if (name == "options") return Dump::Options;
    return std::nullopt;
}

} // namespace

// Goes through the arguments once, from left to right, and stops at the first one it cannot
// follow. Options may stand before or after the folder, and a later --dump or --program-folder
// replaces an earlier one. --help and --version are only noted, so a bad argument after them still
// fails the parse. For example, --json medium other sets json, stores medium as the folder and is
// refused at other.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args,
                                            std::string& error) {
    CommandLine line;
    bool folderGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--json") {
            line.json = true;
        } else if (arg == "--strict") {
            line.strict = true;
        } else if (arg == "--brief") {
            line.brief = true;
        } else if (arg == "--read-entries") {
            line.readEntries = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--fix-encoding") {
            line.fixEncoding = true;
        } else if (arg == "--source-utf8") {
            line.sourceUtf8 = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (takesValue(arg, "--program-folder")) {
            const auto value = valueOf("--program-folder", args, i);
            // An empty value is refused like a missing one, because an empty programFolder stands
            // for the default folder. The comma in the return sets the error first and then yields
            // nullopt.
            if (!value || value->empty())
                return error = "--program-folder needs a folder", std::nullopt;
            line.programFolder = *value;
        } else if (takesValue(arg, "--dump")) {
            const auto value = valueOf("--dump", args, i);
            // A missing value and an unknown name both end as nullopt, so one message serves for
            // the two.
            const auto dump = value ? dumpNamed(*value) : std::nullopt;
            if (!dump) return error = "--dump takes catalogue, tips or options", std::nullopt;
            line.dump = *dump;
        } else if (arg.starts_with("-") && arg != "-") {
            // Comes after the known options, so whatever still starts with a dash is unknown. A
            // dash alone is let through as a folder name; a folder whose name starts with a dash
            // has to be given with a path before it, such as ./-name.
            return error = "unknown option '" + arg + "'", std::nullopt;
        } else if (folderGiven) {
            // A flag of its own is needed here: mediumFolder starts as "." and the user may also
            // give "." outright, so its value does not tell whether a folder was named.
            return error = "only one medium folder can be checked at a time", std::nullopt;
        } else {
            line.mediumFolder = arg;
            folderGiven = true;
        }
    }
    return line;
}

// A string literal, so the caller has nothing to free. The options are spelled out here a second
// time, apart from parseCommandLine; a new or changed option needs both places, and a new dump
// name also needs dumpNamed and its error message.
const char* usageText() {
    return "Usage: start-check [options] [MEDIUM_FOLDER]\n"
           "Checks a medium as the start window would read it: tree.dat, tips.rtf, start.inf,\n"
           "quer.bmp and hoch.bmp from MEDIUM_FOLDER (default: the current folder), shots/ and\n"
           "vorlagen.dat from the program folder (default: the folder that holds start-check).\n"
           "\n"
           "  --program-folder DIR  take shots/ and vorlagen.dat from DIR\n"
           "  --json                the report as JSON\n"
           "  --brief               leave out the list of every template entry, and show the\n"
           "                        first ten findings of each kind and a count of the rest\n"
           "  --strict              exit with 1 when there are warnings (notes, such as the\n"
           "                        beep of templates kept in vorlagen.dat, never fail)\n"
           "  --read-entries        read every archive entry a template comes from, as opening\n"
           "                        would (slow on archives of many thousand entries)\n"
           "  --fix-encoding        for each of tree.dat, start.inf and a plain-text\n"
           "                        tips.rtf saved as UTF-8, write a cp1252 copy beside it\n"
           "                        (NAME.cp1252), which the window shows as meant\n"
           "  --source-utf8         tree.dat is in UTF-8, as the author wrote it: check it as\n"
           "                        its cp1252 conversion; characters cp1252 lacks are errors\n"
           "  --dump catalogue|tips|options\n"
           "                        write the catalogue tree, the tips text or the options as\n"
           "                        the program reads them\n"
           "\n"
           "  --help                show this text and exit\n"
           "  --version             show the version and exit\n"
           "\n"
           "Exit status: 0 sound, 1 warnings (with --strict), 2 errors, 3 cannot check\n"
           "(also for a command line it does not understand).\n";
}

} // namespace check
