// Options first or anywhere, "--name VALUE" or "--name=VALUE"; two folders.
#include "check/make/make_command_line.h"

#include <charconv>

#include "check/option_values.h"

namespace make {
namespace {

using check::takesValue;
using check::valueOf;

// Turns the arguments into a CommandLine in one pass, sorting each into an option or a folder, and
// stops at the first one it cannot follow. The folders are counted only after the loop, so options
// may stand before, between or after them. jobsOf() accepts a job count only if the whole text is
// a number from 1 to 256: "4x", "0", an empty text and a number too big for int all give nullopt.
std::optional<int> jobsOf(const std::string& text) {
    int jobs = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > 256)
        return std::nullopt;
    return jobs;
}

} // namespace

// A repeated --title, --tips or --jobs replaces the earlier value, while each --archive adds a
// pattern. The error returns use the comma operator: the message is assigned first, then nullopt
// is returned.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, int cores,
                                            std::string& error) {
    CommandLine line;
    line.options.jobs = cores;
    std::vector<std::string> folders;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" counts as a folder, and so does whatever follows "--", which lets a folder
        // name begin with a dash: "-- -old out" gives "-old" and "out".
        if (optionsEnd || !arg.starts_with("-") || arg == "-") {
            folders.push_back(arg);
        } else if (arg == "--") {
            optionsEnd = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--fullexpand") {
            line.options.fullExpand = true;
        } else if (arg == "--no-doubleclick") {
            line.options.noDoubleClick = true;
        } else if (takesValue(arg, "--archive")) {
            const auto glob = valueOf("--archive", args, i);
            if (!glob || glob->empty()) return error = "--archive needs a pattern", std::nullopt;
            line.options.archiveGlobs.push_back(*glob);
        } else if (takesValue(arg, "--title")) {
            const auto title = valueOf("--title", args, i);
            // Only a missing value is refused here. An empty title passes, and plan() hands it to
            // checkedTitle().
            if (!title) return error = "--title needs a text", std::nullopt;
            line.options.title = *title;
        } else if (takesValue(arg, "--tips")) {
            const auto tips = valueOf("--tips", args, i);
            if (!tips || tips->empty()) return error = "--tips needs a file", std::nullopt;
            line.options.tipsFile = *tips;
        } else if (takesValue(arg, "--jobs") || arg == "-j" || arg.starts_with("-j")) {
            std::optional<std::string> value;
            // "-j8" carries its number in the same argument, so cutting two characters leaves "8".
            // A bare "-j" and both forms of --jobs go through valueOf(). "-j=8" leaves "=8", which
            // jobsOf() refuses.
            if (arg.starts_with("-j") && arg.size() > 2)
                value = arg.substr(2);
            else
                value = valueOf(arg == "-j" ? "-j" : "--jobs", args, i);
            const auto jobs = value ? jobsOf(*value) : std::nullopt;
            if (!jobs) return error = "--jobs takes a number from 1 to 256", std::nullopt;
            line.options.jobs = *jobs;
        } else {
            return error = "unknown option '" + arg + "'", std::nullopt;
        }
    }
    // Comes before the folder count so that --help and --version work alone. An unknown option
    // beside them has already ended the parse.
    if (line.help || line.version) return line;
    if (folders.size() != 2)
        return error = "give the folder of templates and the medium folder", std::nullopt;
    line.options.source = folders[0];
    line.options.medium = folders[1];
    return line;
}

// Repeats facts kept elsewhere, such as status 3, which is kNothingMade in main.cpp, and the job
// default, which main() passes in as cores. A change there needs one here too.
const char* usageText() {
    return "Usage: start-make [options] SOURCE MEDIUM\n"
           "Makes a medium in MEDIUM from the folder of templates SOURCE: each subfolder a\n"
           "topic, each file a template titled by its document (or its file name), in natural\n"
           "order or in the order of SOURCE/tree.txt; tree.dat, start.inf and tips.rtf in the\n"
           "code page the window reads, a preview of each template in shots/, the frames, and\n"
           "the templates themselves. A second run changes only what changed in SOURCE, and\n"
           "never a file in MEDIUM that start-make did not write. Ends with start-check's\n"
           "checks on the medium.\n"
           "\n"
           "  --archive GLOB      put templates whose file name matches GLOB (e.g. '*.xls')\n"
           "                      into vorlagen.dat in place of MEDIUM; may be repeated\n"
           "  --title TEXT        the title on the plate (default: SOURCE's folder name)\n"
           "  --tips FILE         the tips: RTF as is; Markdown, ODT, DOCX or HTML converted\n"
           "                      (default: a short text on opening templates)\n"
           "  --fullexpand        show the catalogue with every topic open\n"
           "  --no-doubleclick    a double-click does not open a template\n"
           "  -j, --jobs N        render N previews at once (default: the number of cores)\n"
           "\n"
           "  --help              show this text and exit\n"
           "  --version           show the version and exit\n"
           "\n"
           "Exit status: start-check --strict's on the medium made (0 sound, 1 warnings,\n"
           "2 errors); 3 when nothing could be made.\n";
}

} // namespace make
