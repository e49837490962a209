// The files start-make reads and writes: folder listings that never open an entry, bounded
// reads of plain files, and writes that replace a file in one step.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hostfiles {

/// What a name in a folder is, as stat sees it (links followed): a plain file, a folder,
/// anything else (FIFO, device, socket) or nothing (a dangling link, a vanished name).
enum class Kind { File, Folder, Other, Missing };

struct Listed {
    std::string name; ///< host bytes
    Kind kind = Kind::Missing;
};

/// The entries of `hostFolder` without "." and "..", in the order the system lists them, at
/// most `limit` of them. Nothing is opened but the folder. Throws std::runtime_error with the
/// reason.
std::vector<Listed> listFolder(const std::string& hostFolder, std::size_t limit);

/// What `hostPath` is, without opening it.
Kind kindOf(const std::string& hostPath);

/// The plain file `hostPath` read whole, opened without waiting and checked with fstat. Throws
/// std::runtime_error with the reason when it is no plain file, larger than `limit` bytes or
/// cannot be read.
std::string readFile(const std::string& hostPath, std::uint64_t limit);

/// Writes `bytes` to `hostPath` under a temporary name beside it and renames it over the
/// target. Throws std::runtime_error with the reason.
void replaceFile(const std::string& hostPath, std::string_view bytes);

/// Removes the file `hostPath`; one that is gone already is no fault. Throws with the reason.
void removeFile(const std::string& hostPath);

/// Makes the folder `hostPath` and the folders above it that are missing. Throws with the
/// reason.
void makeFolders(const std::string& hostPath);

/// `hostPath` made absolute with links and ".." resolved as far as it exists; the missing rest
/// is appended as written. For telling whether one folder lies inside another.
std::string canonical(const std::string& hostPath);

/// Whether standard error is a terminal, where progress may be redrawn in place.
bool errorIsTerminal();

} // namespace hostfiles
