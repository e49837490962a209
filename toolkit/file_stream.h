// Reading a whole file named by a program path, with the toolkit's messages on failure.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace filestream {

/// The bytes of the file that `programPath` names (relative paths: the current folder).
/// Throws ToolkitError "Datei %s kann nicht geöffnet werden. %s" when it cannot be opened and
/// "Stream-Lesefehler" when reading fails.
std::string readAll(std::string_view programPath);

/// Like readAll, but a failure after the file was opened gives nullopt instead of an error.
std::optional<std::string> readAllOrNothing(std::string_view programPath);

} // namespace filestream
