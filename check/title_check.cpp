// The plate's own font and width decide, as in the window.
#include "check/title_check.h"

#include <QFontMetrics>

#include "check/medium_report.h"
#include "startup/title_layout.h"
#include "startup/title_plate.h"
#include "toolkit/ansi_text.h"
#include "toolkit/text_lines.h"

namespace check {
namespace {

// The title comes from the last line that holds the key, wherever in the line it stands.
int lineOfTitle(std::string_view text) {
    int number = 0;
    int found = 0;
    textlines::forEach(text, [&](std::string_view line) {
        ++number;
        if (ansi::containsIgnoringCase(line, "Title=")) found = number;
        return true;
    });
    return found;
}

} // namespace

void checkTitleWidth(std::string_view text, MediumReport& report) {
    const int line = lineOfTitle(text);
    if (line == 0) return;
    const std::string& title = report.options.title;
    const std::size_t fitting = titleplate::charactersThatFit(title);
    if (fitting >= title.size()) return;
    const std::string_view drawn = std::string_view(title).substr(0, titleplate::LongestTitle);
    const int wide =
        titleplate::layOut(ansi::toDisplay(drawn), QFontMetrics(titleplate::font())).width;
    report.findings.push_back(
        {Severity::Warning, Group::Options, "start.inf", line, "title-too-wide",
         QStringLiteral("the title plate shows %1 of the title's %2 characters: \"%3\" is %4 "
                        "pixels wide, the plate %5, so the window centres it and cuts it at "
                        "both ends")
             .arg(fitting)
             .arg(title.size())
             .arg(ansi::toDisplay(drawn))
             .arg(wide)
             .arg(titleplate::width())});
}

} // namespace check
