// ExtractAndOpen: look the template up in the archive, save its bytes, open the copy.
#include "templates/extract_and_open.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

#include "from/from.h"
#include "platform/force_directories.h"
#include "platform/host_path.h"
#include "templates/extraction_entry.h"
#include "templates/extraction_save.h"
#include "templates/open_with_shell.h"
#include "toolkit/messages.h"
#include "toolkit/toolkit_error.h"

namespace {

// The entry's bytes, or nothing when the archive holds no entry for the lookup text. The
// archive is closed again before this returns.
std::optional<ExtractionEntry> retrieveEntry(const std::string& archivePath,
                                             const std::string& lookupText) {
    const int32_t archive = From_OpenFile(archivePath.c_str());
    const int32_t index = From_FindFirstFile(archive, lookupText.c_str());
    if (index < 0) {
        From_CloseFile(archive);
        return std::nullopt;
    }
    std::optional<ExtractionEntry> entry(ExtractionEntry::retrieve(archive, index));
    From_CloseFile(archive);
    return entry;
}

} // namespace

void extractAndOpenFrom(const std::string& archivePath, const std::string& lookupText) {
    if (!hostpath::fileExists(archivePath)) return;
    const std::string target =
        std::string(ExtractionFolder) + "\\" + std::string(hostpath::fileNamePart(lookupText));
    {
        const auto entry = retrieveEntry(archivePath, lookupText);
        if (!entry) return;
        if (!entry->held()) throw ToolkitError(QString::fromUtf8(messages::MemoryStreamError));
        // A damaged entry is no empty template: the copy already there stays as it is.
        if (!entry->whole()) throw ToolkitError(QString::fromUtf8(messages::ReadError));
        ForceDirectories(ExtractionFolder);
        saveExtractedCopy(target, entry->bytes());
    }
    OpenWithShell(target);
}

void ExtractAndOpen(const std::string& lookupText) {
    extractAndOpenFrom(hostpath::programFolder() + "vorlagen.dat", lookupText);
}
