// The program entry: the application object, its title, the start window and the event loop.
#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "app/display_opening.h"
#include "app/medium_choice.h"
#include "app/program_request.h"
#include "app/start1.h"
#include "platform/heap_reuse.h"
#include "platform/host_path.h"
#include "platform/medium_folder.h"
#include "platform/stack_limit.h"
#include "templates/template_reference.h"
#include "toolkit/application.h"
#include "toolkit/font_substitutes.h"

int main(int argc, char* argv[]) {
    switch (program::requestOf(argc, argv)) {
    case program::Request::Help:
        std::cout << program::helpText();
        return 0;
    case program::Request::Version:
        std::cout << program::versionLine();
        return 0;
    case program::Request::UnknownOption:
        std::cerr << program::unknownOptionLine(program::unknownOptionOf(argc, argv));
        return program::kUsageStatus;
    case program::Request::Run:
        break;
    }
    reserveDeepStack();
    keepFreedMemoryForReuse();
    // Started through the loader, Qt looks for qt.conf beside the loader: the plugins beside
    // the program are named here instead, and only they, as qt.conf names them.
    if (hostpath::startedThroughLoader())
        QCoreApplication::setLibraryPaths({QFile::decodeName(
            QByteArray::fromStdString(hostpath::programFolderOnHost() + "plugins"))});
    const auto entered = [](const std::string& folder) {
        const int error = mediumfolder::enterMedium(folder);
        if (error)
            std::cerr << "start: cannot open the medium folder " << folder << ": "
                      << std::strerror(error) << '\n';
        return error == 0;
    };
    const auto medium = program::mediumOf(argc, argv);
    if (medium) {
        if (!entered(*medium)) return 1;
    } else {
        mediumfolder::enterProgramFolderWhenMediumIsThere();
    }
    display::Opening opening;
    QApplication app(argc, argv);
    opening.opened();
    installFontSubstitutes();
    application::setTitle(QStringLiteral("Start"));
    if (!medium && !mediumfolder::currentFolderHoldsMedium() &&
        !mediumfolder::programLiesOnMedium()) {
        const auto mounted = mediumchoice::mountedMedium();
        if (!mounted) return 0; // the person cancelled the question
        if (!entered(*mounted)) return 1;
    }
    int status = 0;
    {
        TFormAuswahl FormAuswahl;
        FormAuswahl.show();
        status = QApplication::exec();
        // Qt 6.4's Wayland client can wait for good in its teardown, the window's included, for
        // its event thread, which waits for the compositor: the window is closed and nothing
        // is left to do, so end here, before anything is torn down.
        if (QGuiApplication::platformName() == QLatin1String("wayland")) {
            std::fflush(nullptr);
            std::_Exit(status);
        }
    }
    TemplatePath.clear();
    return status;
}
