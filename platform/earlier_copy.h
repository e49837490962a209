// An earlier copy of a file: whether it still holds given bytes, and keeping it under a new name.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace earliercopy {

/// True when the host file `hostPath` is a regular file (not a link) that holds exactly
/// `bytes`; false when it is missing, differs, is something else or cannot be read.
bool holdsBytes(const std::string& hostPath, std::span<const unsigned char> bytes);

/// `fileName` with " (number)" before its extension: ("Abo.xls", 1) gives "Abo (1).xls",
/// ("Liesmich", 2) gives "Liesmich (2)". A leading dot does not start an extension.
std::string numberedName(std::string_view fileName, int number);

/// Renames the host file `hostPath` to the first numbered name beside it that no file has
/// (never replacing one). 0, or the errno value that says why it could not be moved.
int moveAside(const std::string& hostPath);

/// Moves the host file `hostPath` aside (moveAside) when it is there, unless it is a regular
/// file that is still exactly the copy the program wrote there (copyrecord::unchanged) or
/// that holds exactly `bytes`: such a file may simply be replaced. Anything but a regular file
/// is moved aside without being opened. 0, or the errno value of a failed move.
int keepChangedCopy(const std::string& hostPath, std::span<const unsigned char> bytes);

} // namespace earliercopy
