// The template archive beside the program, asked through the library as extraction asks it.
#pragma once

#include <cstdint>
#include <string>

namespace check {

/// What retrieving an entry would hand to extraction.
enum class EntryBytes { Held, Empty, Unreadable, TooBig };

/// Opens "vorlagen.dat" (a program path) once for a whole check; extraction opens it anew for
/// every action, with the same answers. Closed when destroyed.
class ArchiveLookup {
public:
    explicit ArchiveLookup(const std::string& archivePath);
    ~ArchiveLookup();
    ArchiveLookup(const ArchiveLookup&) = delete;
    ArchiveLookup& operator=(const ArchiveLookup&) = delete;

    /// False when no file lies at the archive path: extraction then does nothing.
    bool present() const { return m_present; }
    /// The entry index From_FindFirstFile gives for `lookupText`, negative for none.
    int32_t find(const std::string& lookupText) const;
    /// Whether From_RetrieveFile hands over the entry's bytes, an empty block or nothing.
    EntryBytes retrieve(int32_t index) const;

private:
    bool m_present = false;
    int32_t m_handle = 0;
};

} // namespace check
