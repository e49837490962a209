// A template entry's findings kept as what their messages need; the text is made when a report
// reads them, since a large catalogue brings millions.
#pragma once

#include <QSize>
#include <cstdint>
#include <string>
#include <vector>

#include "check/findings.h"

namespace check {

struct TemplateEntry;

/// Each fault a template entry can have, in the order an entry is checked.
enum class EntryFault : std::uint8_t {
    EmptyName,
    NameBlanks,
    TemplateNowhere,
    CopyWithoutName,
    CopyNamesAFolder,
    ArchiveEntryTooBig,
    ArchiveEntryUnreadable,
    ArchiveEntryEmpty,
    CopiesCollide,
    Beep,
    PreviewMissing,
    PreviewUndecodable,
    PreviewSquare,
    PreviewCut,
};

struct EntryFinding {
    std::uint32_t entry; ///< index into the report's template entries
    EntryFault fault;
    std::uint32_t detail = 0; ///< CopiesCollide: index into EntryContext::collisions
};

/// Two archive entries copied to the same file: the copy's host path and the earlier line.
struct Collision {
    std::string host;
    int earlierLine;
};

/// What the messages of entry findings need beside the entry itself.
struct EntryContext {
    bool archivePresent = false;
    bool templatePathSet = false;
    QSize landscapeArea; ///< the part of each frame a preview is drawn into
    QSize portraitArea;
    std::vector<Collision> collisions;
};

Severity severityOf(EntryFault fault);
Group groupOf(EntryFault fault);
/// The finding's short stable name, as `Finding::kind`.
const char* kindOf(EntryFault fault);

/// The finding as the reports show it, its message made now.
Finding describe(const EntryFinding& finding, const TemplateEntry& entry,
                 const EntryContext& context);

} // namespace check
