// The program's own view of a medium's start-up files, for scripts and tests.
#pragma once

#include <ostream>

namespace check {

/// The catalogue from "tree.dat" in the current folder as the tree holds it: one entry a
/// line, two blanks a level, UTF-8. On a loading error, the entries loaded before it and the
/// error box's text on `err`. With `sourceUtf8`, tree.dat is the author's UTF-8, converted to
/// cp1252 first; each line cp1252 cannot hold is named on `err`. Returns the exit status: 0, or
/// 2 after an error.
int dumpCatalogue(std::ostream& out, std::ostream& err, bool sourceUtf8 = false);

/// The plain text the tips view holds after loading "tips.rtf", UTF-8.
int dumpTips(std::ostream& out, std::ostream& err);

/// The options "start.inf" applies: title, TemplatePath, fullexpand, doubleclick, one a line.
int dumpOptions(std::ostream& out, std::ostream& err);

} // namespace check
