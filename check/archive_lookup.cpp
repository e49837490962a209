// One open archive for the whole check; lookups and retrievals through the library's calls.
#include "check/archive_lookup.h"

#include "from/from.h"
#include "platform/host_path.h"
#include "templates/extraction_entry.h"

namespace check {

// The handle stays 0 when no file lies at the path, so the destructor and find test m_present
// before they use it.
ArchiveLookup::ArchiveLookup(const std::string& archivePath)
    : m_present(hostpath::fileExists(archivePath)) {
    if (m_present) m_handle = From_OpenFile(archivePath.c_str());
}

ArchiveLookup::~ArchiveLookup() {
    if (m_present) From_CloseFile(m_handle);
}

int32_t ArchiveLookup::find(const std::string& lookupText) const {
    if (!m_present) return -1;
    return From_FindFirstFile(m_handle, lookupText.c_str());
}

// Expects a non-negative index from find, since m_present is not tested here. The order of the
// tests matters: being held comes before being whole, and emptiness is asked only of a whole
// entry.
EntryBytes ArchiveLookup::retrieve(int32_t index) const {
    const auto entry = ExtractionEntry::retrieve(m_handle, index);
    if (!entry.held()) return EntryBytes::TooBig;
    if (!entry.whole()) return EntryBytes::Unreadable;
    return entry.bytes().empty() ? EntryBytes::Empty : EntryBytes::Held;
}

} // namespace check
