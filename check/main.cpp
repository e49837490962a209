// start-check: checks a medium with the program's own loaders and reports what the window would do.
#include <QGuiApplication>
#include <iostream>

#include "check/command_line.h"
#include "check/dumps.h"
#include "check/encoding_fix.h"
#include "check/json_report.h"
#include "check/medium_check.h"
#include "check/terminal_text.h"
#include "check/text_report.h"
#include "check/verdict.h"
#include "platform/host_path.h"
#include "platform/listing_cache.h"
#include "platform/medium_folder.h"
#include "start_version.h"

namespace {

constexpr int kCannotCheck = 3;

int run(const check::CommandLine& line) {
    using check::Dump;
    // Text from the medium reaches a terminal: its control characters are shown, not obeyed.
    check::TerminalStream out(std::cout);
    check::TerminalStream err(std::cerr);
    switch (line.dump) {
    case Dump::Catalogue:
        return check::dumpCatalogue(out, err, line.sourceUtf8);
    case Dump::Tips:
        return check::dumpTips(out, err);
    case Dump::Options:
        return check::dumpOptions(out, err);
    case Dump::None:
        break;
    }
    if (line.fixEncoding) return check::fixEncoding(out, err);
    const check::MediumReport report = check::checkMedium(line.readEntries, line.sourceUtf8);
    // The entries' messages are made as the report is written, naming the medium's files as
    // the check found them: each folder is read once more, not once a message.
    const hostpath::ListingCache listings;
    if (line.json)
        check::writeJsonReport(report, std::cout);
    else
        check::writeTextReport(report, line.brief, out);
    return check::exitStatus(report, line.strict);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto line = check::parseCommandLine(args, error);
    if (!line) {
        std::cerr << "start-check: " << error << ". Try 'start-check --help'.\n";
        return kCannotCheck;
    }
    if (line->help) {
        std::cout << check::usageText();
        return 0;
    }
    if (line->version) {
        std::cout << "start-check " START_VERSION_TEXT "\n";
        return 0;
    }
    // A command-line program: the tips' text document needs a GUI application, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (!line->programFolder.empty())
        hostpath::setProgramFolder(hostpath::absolute(line->programFolder));
    if (!mediumfolder::enterFolder(line->mediumFolder)) {
        std::cerr << "start-check: cannot enter the medium folder " << line->mediumFolder << '\n';
        return kCannotCheck;
    }
    return run(*line);
}
