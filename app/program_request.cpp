// --help and --version, answered before anything touches the display.
#include "app/program_request.h"

#include <string_view>

#include "start_version.h"

namespace program {
namespace {

// Qt's options that take the next argument as their value.
constexpr std::string_view kWithValue[] = {
    "-platform",    "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry",
    "-qwindowicon", "-qwindowtitle",       "-geometry",      "-title",  "-display",
    "-style",       "-stylesheet",         "-session",       "-name",   "-icon"};
// Qt's options that stand alone.
constexpr std::string_view kAlone[] = {"-reverse", "-widgetcount", "-nograb",
                                       "-dograb",  "-sync",        "-testability"};

// Compares the whole argument with the one-dash spelling, so callers take off a second dash first.
// "-style=fusion" does not match: it carries its value itself and the next argument stays free.
bool takesValue(std::string_view option) {
    for (const std::string_view known : kWithValue)
        if (option == known) return true;
    return false;
}

// Qt takes its options with one dash or two; the style and the style sheet also as -style=NAME
// and -stylesheet=FILE.
bool isQtOption(std::string_view arg) {
    // "--style" is compared as "-style". A bare "--" shrinks to "-", matches nothing and so counts
    // as unknown.
    if (arg.starts_with("--")) arg.remove_prefix(1);
    for (const std::string_view known : kAlone)
        if (arg == known) return true;
    return takesValue(arg) || arg.starts_with("-style=") || arg.starts_with("-stylesheet=") ||
           arg.starts_with("-qmljsdebugger=");
}

} // namespace

Request requestOf(int argc, char* const argv[]) {
    // This pass runs over the whole line before unknown options are looked for, so "--bogus
    // --help" still prints the help. Of --help and --version, the one that comes first wins.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--help" || arg == "-h") return Request::Help;
        if (arg == "--version") return Request::Version;
    }
    return unknownOptionOf(argc, argv).empty() ? Request::Run : Request::UnknownOption;
}

std::string unknownOptionOf(int argc, char* const argv[]) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg(argv[i]);
        // Arguments without a dash, empty ones too, are passed over here; `mediumOf` decides
        // whether the last one names a folder.
        if (!arg.starts_with('-')) continue;
        // Returned before the second dash is cut off, so the message shows the option as it was
        // typed.
        if (!isQtOption(arg)) return std::string(arg);
        if (arg.starts_with("--")) arg.remove_prefix(1);
        // In "-title -x" the "-x" is thus not reported as unknown. If the option is the last
        // argument, the index just runs past argc and the loop ends.
        if (takesValue(arg)) ++i; // its value, whatever it looks like
    }
    return {};
}

std::string unknownOptionLine(const std::string& option) {
    return "start: unknown option '" + option + "'. Try 'start --help'.\n";
}

std::optional<std::string> mediumOf(int argc, char* const argv[]) {
    // With no arguments argv[argc - 1] would be the program's own name, or lie before the array
    // when argc is 0.
    if (argc < 2) return std::nullopt;
    const std::string_view last(argv[argc - 1]);
    // The empty test must come first, since front() on an empty view is undefined.
    if (last.empty() || last.front() == '-') return std::nullopt;
    // With a single argument the one before it is the program name, which is no option. For
    // "-platform xcb" the last argument is "xcb" and the one before takes a value, so no medium is
    // named; for "-platform xcb disc" the one before is "xcb", and "disc" is the medium.
    if (argc > 2) {
        std::string_view before(argv[argc - 2]);
        if (before.starts_with("--")) before.remove_prefix(1);
        if (takesValue(before)) return std::nullopt;
    }
    return std::string(last);
}

const char* helpText() {
    return "Usage: start [--help] [--version] [MEDIUM_FOLDER]\n"
           "Shows the start menu of a template medium: the catalogue from tree.dat, the tips\n"
           "from tips.rtf and the options from start.inf in the current folder. When the\n"
           "current folder holds none of them and the program's own folder holds tree.dat,\n"
           "the medium beside the program is shown; when neither does, the program looks for\n"
           "media mounted in /media/USER and /run/media/USER that hold tree.dat and opens the\n"
           "one it finds, lets you choose among several, or asks for the folder.\n"
           "\n"
           "  MEDIUM_FOLDER  show the medium in this folder; an installed program (one that\n"
           "                 does not lie on a medium) also takes shots/ and vorlagen.dat\n"
           "                 from there\n"
           "  --help     show this text and exit\n"
           "  --version  show the version and exit\n"
           "\n"
           "The window opens on the X11 display (DISPLAY), or on Wayland (WAYLAND_DISPLAY) when\n"
           "no X display is reachable; QT_QPA_PLATFORM chooses another platform.\n"
           "Qt's own options, such as -platform NAME or -style NAME, are accepted too.\n"
           "Exit status: 0 after the window closed, 1 when no window could be opened,\n"
           "2 for an unknown option.\n";
}

const char* versionLine() {
    // START_VERSION_TEXT has to be a string literal: the three pieces are joined at compile time,
    // and the pointer returned stays valid for the whole run.
    return "start " START_VERSION_TEXT "\n";
}

} // namespace program
