// Reading a whole file named by a program path, with the toolkit's messages on failure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace filestream {

/// The bytes of the file that `programPath` names (relative paths: the current folder), up to
/// the size it had when opened. Throws ToolkitError "Datei %s kann nicht geöffnet werden. %s"
/// when it cannot be opened or is no regular file (a folder, a FIFO, a device), "Zu wenig
/// Arbeitsspeicher" when it is larger than `limit` bytes or cannot be held, and
/// "Stream-Lesefehler" when reading fails.
std::string readAll(std::string_view programPath, std::uint64_t limit);

/// Like readAll, into `bytes`, whose storage is reused: a file read again and again at the same
/// size costs no new memory. What `bytes` held is replaced; after a failure it holds nothing
/// of use.
void readAllInto(std::string_view programPath, std::uint64_t limit, std::string& bytes);

/// Like readAll, but a failed read gives nullopt instead of an error.
std::optional<std::string> readAllOrNothing(std::string_view programPath, std::uint64_t limit);

} // namespace filestream
