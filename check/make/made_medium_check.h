// The checker's verdict on a medium start-make made.
#pragma once

#include <ostream>
#include <string>

namespace make {

/// Checks the medium in `mediumHost` (absolute) as start-check --strict --brief does with the
/// medium as its program folder, writes the text report to `out` and returns start-check's
/// exit status. Enters the folder. Needs a QGuiApplication.
int checkMadeMedium(const std::string& mediumHost, std::ostream& out);

} // namespace make
