// The program entry: the application object, its title, the start window and the event loop.
#include <QApplication>

#include "app/start1.h"
#include "platform/heap_reuse.h"
#include "platform/stack_limit.h"
#include "startup/template_path.h"
#include "toolkit/application.h"
#include "toolkit/font_substitutes.h"

int main(int argc, char* argv[]) {
    reserveDeepStack();
    keepFreedMemoryForReuse();
    QApplication app(argc, argv);
    installFontSubstitutes();
    application::setTitle(QStringLiteral("Start"));
    int status = 0;
    {
        TFormAuswahl FormAuswahl;
        FormAuswahl.show();
        status = QApplication::exec();
    }
    TemplatePath.clear();
    return status;
}
