// The four option tests, each independent, run on every line in file order.
#include "startup/apply_options.h"

#include "startup/file_limits.h"
#include "toolkit/ansi_text.h"
#include "toolkit/file_stream.h"
#include "toolkit/text_lines.h"

void applyOptionsText(std::string_view text, OptionsTarget& target) {
    // Lines are cut before any is applied, as the options are read whole first.
    for (const std::string_view line : textlines::split(text)) {
        if (ansi::containsIgnoringCase(line, "fullexpand")) target.fullExpand();
        if (ansi::containsIgnoringCase(line, "Doubleclick=off")) target.doubleClickOff();
        // The values are cut at a fixed position: the keys belong at the start of the line.
        if (ansi::containsIgnoringCase(line, "Path="))
            target.setTemplatePath(ansi::copy(line, 6, std::ssize(line)));
        if (ansi::containsIgnoringCase(line, "Title="))
            target.setTitleText(ansi::copy(line, 7, std::ssize(line)));
        target.refreshTitle();
    }
}

void applyOptions(std::string_view fileName, OptionsTarget& target) {
    applyOptionsText(filestream::readAll(fileName, OptionsFileLimit), target);
}
