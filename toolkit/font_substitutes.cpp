// Font substitutes.
#include "toolkit/font_substitutes.h"

#include <QFont>
#include <QStringList>

void installFontSubstitutes() {
    // Substitutes are asked for only when the family itself is not installed, so a desktop that
    // has the designed fonts keeps them; listing the installed families here would cost a scan
    // of every font at start.
    const QStringList metricCompatible = {QStringLiteral("Liberation Sans"),
                                          QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), metricCompatible);
    QFont::insertSubstitutions(QStringLiteral("Arial"), metricCompatible);
}
