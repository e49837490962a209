// The start window on the medium in the current folder with its tips view shown at once, until
// the tips have painted their first frame: how long large tips keep a person waiting.
#include "app/start1.h"
#include "first_paint.h"
#include "toolkit/application.h"
#include "toolkit/font_substitutes.h"

#include <QTextEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installFontSubstitutes();
    application::setTitle(QStringLiteral("Start"));
    TFormAuswahl form;
    form.ImageTippsClick();
    return showUntilFirstPaint(form, form.Tips->viewport());
}
