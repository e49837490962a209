// The title plate's font and width, and what of a title fits on it.
#include "startup/title_plate.h"

#include <QFontMetrics>

#include "startup/title_layout.h"
#include "toolkit/ansi_text.h"
#include "toolkit/font_substitutes.h"

namespace titleplate {
namespace {

// The plate painted on the background picture leaves this much room between its rounded ends.
constexpr int kPlateWidth = 361;

} // namespace

QFont font() {
    QFont title(QStringLiteral("Arial"));
    title.setPixelSize(27);
    title.setBold(true);
    return title;
}

int width() {
    return kPlateWidth;
}

// The longest start of the title whose drawn line fits: what an author can keep of it.
std::size_t charactersThatFit(std::string_view title) {
    // A tool measures with the font the window draws with, also where Arial is not installed.
    installFontSubstitutes();
    const QFontMetrics metrics(font());
    const QString shown = ansi::toDisplay(title.substr(0, LongestTitle));
    const auto fits = [&](qsizetype n) { return layOut(shown.left(n), metrics).width <= width(); };
    if (title.size() <= LongestTitle && fits(shown.size())) return title.size();
    qsizetype fitting = 0;
    qsizetype tooWide = shown.size() + 1;
    while (tooWide - fitting > 1) {
        const qsizetype middle = fitting + (tooWide - fitting) / 2;
        (fits(middle) ? fitting : tooWide) = middle;
    }
    return static_cast<std::size_t>(fitting);
}

} // namespace titleplate
