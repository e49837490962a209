// start-make: a medium made from a folder of templates, ending with start-check's verdict.
#include <QGuiApplication>
#include <algorithm>
#include <exception>
#include <iostream>
#include <thread>

#include "check/make/made_medium_check.h"
#include "check/make/make_command_line.h"
#include "check/make/make_error.h"
#include "check/make/medium_maker.h"
#include "check/make/preview_renderer.h"
#include "check/make/progress_bar.h"
#include "check/make/tips_source.h"
#include "check/terminal_text.h"
#include "platform/authoring/host_files.h"
#include "platform/authoring/pdf_document.h"
#include "platform/process_group.h"
#include "start_version.h"
#include "startup/title_plate.h"

namespace {

constexpr int kNothingMade = 3;

make::Tools realTools() {
    return {
        make::renderPreviews,
        [](const std::string& hostPath) { return pdf::Document(hostPath).title().toStdString(); },
        [](const std::string& hostPath) { return make::tipsRtf(hostPath); },
        titleplate::charactersThatFit};
}

int run(const make::MakeOptions& options) {
    // Names from SOURCE reach the terminal: their control characters are shown, not obeyed.
    check::TerminalStream out(std::cout);
    check::TerminalStream err(std::cerr);
    make::ProgressBar bar(std::cerr, hostfiles::errorIsTerminal());
    const make::Reporter reporter{
        [&](const std::string& line) { err << "start-make: " << line << '\n'; },
        [&](std::size_t done, std::size_t total) { bar.show(done, total); }};
    try {
        const make::MakeOutcome made = make::makeMedium(options, realTools(), reporter);
        for (const auto& failure : made.failures)
            err << "start-make: no preview of " << failure.source << ": " << failure.reason << '\n';
        out << "start-make: " << made.templates << " templates in " << made.medium << "; "
            << made.written << " files written, " << made.removed << " removed, "
            << made.failures.size() << " previews failed.\n";
        const int status = make::checkMadeMedium(made.medium, out);
        // A preview that failed leaves the medium short, whatever the checks say of the rest.
        return made.failures.empty() ? status : std::max(status, 1);
    } catch (const std::exception& e) {
        err << "start-make: " << e.what() << '\n';
        return kNothingMade;
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::string error;
    const auto line = make::parseCommandLine(args, cores, error);
    if (!line) {
        std::cerr << "start-make: " << error << ". Try 'start-make --help'.\n";
        return kNothingMade;
    }
    if (line->help) {
        std::cout << make::usageText();
        return 0;
    }
    if (line->version) {
        std::cout << "start-make " START_VERSION_TEXT "\n";
        return 0;
    }
    // A command-line program: fonts and documents need a GUI application, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Stopped with Ctrl+C, LibreOffice must not go on converting for nobody.
    processgroup::endGroupsWithProgram();
    return run(line->options);
}
