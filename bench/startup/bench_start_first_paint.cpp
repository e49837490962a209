// The start window on the medium in the current folder, until its first painted frame.
#include "app/start1.h"
#include "catalogue/tree_view.h"
#include "first_paint.h"
#include "toolkit/application.h"
#include "toolkit/font_substitutes.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installFontSubstitutes();
    application::setTitle(QStringLiteral("Start"));
    TFormAuswahl form;
    return showUntilFirstPaint(form, form.TreeView->viewport());
}
