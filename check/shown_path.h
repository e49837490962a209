// Program paths as the checker shows them: absolute host paths.
#pragma once

#include <QString>
#include <string_view>

namespace check {

/// The absolute host path that the program path `programPath` names (matched without regard
/// to case where it exists), or the program path itself with a remark when it names nothing.
QString shownPath(std::string_view programPath);

} // namespace check
