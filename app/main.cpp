// The program entry: the application object, its title, the start window and the event loop.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/display_opening.h"
#include "app/program_request.h"
#include "app/start1.h"
#include "platform/heap_reuse.h"
#include "platform/medium_folder.h"
#include "platform/stack_limit.h"
#include "startup/template_path.h"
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
    case program::Request::Run:
        break;
    }
    reserveDeepStack();
    keepFreedMemoryForReuse();
    mediumfolder::enterProgramFolderWhenMediumIsThere();
    display::Opening opening;
    QApplication app(argc, argv);
    opening.opened();
    installFontSubstitutes();
    application::setTitle(QStringLiteral("Start"));
    int status = 0;
    {
        TFormAuswahl FormAuswahl;
        FormAuswahl.show();
        status = QApplication::exec();
    }
    TemplatePath.clear();
    // Qt 6.4's Wayland client can wait for good in its teardown for its event thread, which
    // waits for the compositor: the window is gone and nothing is left to do, so end here.
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}
