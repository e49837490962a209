// Font substitutes.
#include "toolkit/font_substitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void installFontSubstitutes() {
    const QStringList families = QFontDatabase::families();
    for (const char* designed : {"MS Sans Serif", "Arial"}) {
        const QString name = QString::fromLatin1(designed);
        if (!families.contains(name, Qt::CaseInsensitive))
            QFont::insertSubstitutions(
                name, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    }
}
