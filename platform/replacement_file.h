// A file's new bytes written beside it first, so that a failed write leaves the old file whole.
#pragma once

#include <span>
#include <string>

namespace filereplace {

/// The new contents of the host file `hostTarget`, kept under a hidden temporary name in the
/// same folder until commit() puts them in the target's place in one step. Destroyed before
/// that, it removes the temporary file and the target stays as it was. The temporary file is
/// locked while it is open, so that removeStaleTemporaries leaves it alone.
class ReplacementFile {
public:
    explicit ReplacementFile(std::string hostTarget);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    /// Checks that the target can be replaced (it is no folder and no read-only file) and
    /// creates the temporary file. 0, or the errno value that says why not.
    int create();
    /// Writes all of `bytes` to the temporary file; when it is to replace a file, until they
    /// are on disk. 0, or the errno value of the failure.
    int write(std::span<const unsigned char> bytes);
    /// The temporary file, open for writing until commit().
    int descriptor() const { return m_fd; }
    /// Renames the written temporary file over the target and closes it. 0, or the errno value.
    int commit();

private:
    void closeFile();

    std::string m_target;
    std::string m_temporary;
    int m_fd = -1;
    bool m_replacing = false; ///< the target existed when the file was created
};

/// Removes from the host folder `hostFolder` the temporary files that a ReplacementFile left
/// when its process was killed: only names of its own pattern, only regular files of this
/// user, only those that no live process holds locked. Nothing else in the folder is touched.
void removeStaleTemporaries(const std::string& hostFolder);

} // namespace filereplace
