// The messages of template entries' findings, made from the entry when a report reads them.
#include "check/entry_findings.h"

#include "check/medium_report.h"
#include "check/shown_path.h"
#include "platform/host_path.h"
#include "toolkit/ansi_text.h"
#include "toolkit/error_box.h"
#include "toolkit/messages.h"

namespace check {
namespace {

// What a fault has in common for every entry; the message is left out because it needs the entry
// and the context.
struct FaultInfo {
    Severity severity;
    Group group;
    const char* kind;
};

// The one place that ties a fault to its severity, group and kind. severityOf, groupOf, kindOf and
// describe all read it, so a change here reaches them together. A new fault needs a case here and
// another in messageOf.
FaultInfo infoOf(EntryFault fault) {
    switch (fault) {
    case EntryFault::EmptyName:
        return {Severity::Error, Group::Templates, "empty-name"};
    case EntryFault::NameBlanks:
        return {Severity::Warning, Group::Templates, "name-blanks"};
    case EntryFault::TemplateNowhere:
        return {Severity::Error, Group::Templates, "template-nowhere"};
    case EntryFault::CopyWithoutName:
        return {Severity::Error, Group::Templates, "copy-without-name"};
    case EntryFault::CopyNamesAFolder:
        return {Severity::Error, Group::Templates, "copy-names-a-folder"};
    case EntryFault::ArchiveEntryTooBig:
        return {Severity::Error, Group::Templates, "archive-entry-too-big"};
    case EntryFault::ArchiveEntryUnreadable:
        return {Severity::Error, Group::Templates, "archive-entry-unreadable"};
    case EntryFault::ArchiveEntryEmpty:
        return {Severity::Warning, Group::Templates, "archive-entry-empty"};
    case EntryFault::CopiesCollide:
        return {Severity::Warning, Group::Templates, "copies-collide"};
    case EntryFault::Beep:
        // Every template kept elsewhere beeps: the window must, so the author has nothing to mend.
        return {Severity::Note, Group::Previews, "beep"};
    case EntryFault::PreviewMissing:
        return {Severity::Warning, Group::Previews, "preview-missing"};
    case EntryFault::PreviewUndecodable:
        return {Severity::Warning, Group::Previews, "preview-undecodable"};
    case EntryFault::PreviewSquare:
        return {Severity::Warning, Group::Previews, "preview-square"};
    case EntryFault::PreviewCut:
        return {Severity::Warning, Group::Previews, "preview-cut"};
    }
    // Reached only by a value without a case above. It yields a note with an empty kind, never a
    // null pointer.
    return {Severity::Note, Group::Templates, ""};
}

// The name is stored as cp1252 and decoded for display; the brackets show where it starts and
// ends, which makes blanks at its edges visible.
QString named(const TemplateEntry& entry) {
    return QStringLiteral("[%1]").arg(ansi::toDisplay(entry.name()));
}

QString sizeText(QSize size) {
    return QStringLiteral("%1 × %2").arg(size.width()).arg(size.height());
}

// Each case reads only what its fault needs: the entry's name and paths, its preview size, or the
// context. The finding itself carries just the fault and a detail number, so the entry and context
// passed in have to be the ones it was made for.
QString messageOf(const EntryFinding& finding, const TemplateEntry& entry,
                  const EntryContext& context) {
    switch (finding.fault) {
    case EntryFault::EmptyName:
        return QStringLiteral("the brackets name an empty TemplateName: the entry opens nothing");
    case EntryFault::NameBlanks:
        return QStringLiteral("%1: the blanks inside the brackets belong to the file name")
            .arg(named(entry));
    case EntryFault::TemplateNowhere:
        // The texts go in through one arg call, which fills all places in a single pass, so a
        // percent sign with a digit in a file name is not taken for a place. The end of the
        // sentence depends on whether there was an archive to search at all.
        return QStringLiteral("%1 opens nothing: no file %2, and %3")
            .arg(named(entry), shownPath(entry.file()),
                 context.archivePresent
                     ? QStringLiteral("vorlagen.dat has no entry for it")
                     : QStringLiteral("no vorlagen.dat lies in the program folder"));
    case EntryFault::CopyWithoutName:
        return QStringLiteral("%1 is in vorlagen.dat, but its copy would have no file name: "
                              "opening shows a create error")
            .arg(named(entry));
    case EntryFault::CopyNamesAFolder:
        return QStringLiteral("%1 is in vorlagen.dat, but its copy would be written to a folder: "
                              "opening shows a create error")
            .arg(named(entry));
    case EntryFault::ArchiveEntryTooBig:
        // The message constant is decoded as UTF-8 and passed through errorBoxText, so the report
        // quotes the wording of the error box. The unreadable case below does the same with the
        // read error.
        return QStringLiteral("%1 is too big to be taken out of vorlagen.dat: opening shows \"%2\"")
            .arg(named(entry), errorBoxText(QString::fromUtf8(messages::MemoryStreamError)));
    case EntryFault::ArchiveEntryUnreadable:
        return QStringLiteral("%1: its entry in vorlagen.dat cannot be read whole (damaged, "
                              "truncated or encrypted): opening shows \"%2\"")
            .arg(named(entry), errorBoxText(QString::fromUtf8(messages::ReadError)));
    case EntryFault::ArchiveEntryEmpty:
        return QStringLiteral("%1: its entry in vorlagen.dat is empty; opening writes and opens "
                              "an empty file")
            .arg(named(entry));
    // The braces give the reference a scope of its own; without them the later cases would jump
    // past its initialization, which C++ does not allow.
    case EntryFault::CopiesCollide: {
        // For this fault, detail is an index into context.collisions: a detail of 2 means the
        // third collision. It has to be in range, as nothing checks it here, and the list must
        // keep its order between the finding's making and this call.
        const Collision& c = context.collisions[finding.detail];
        return QStringLiteral("%1 is copied out of vorlagen.dat to %2, as the different archive "
                              "entry of line %3 is: opening one moves the other's differing "
                              "copy aside under a free name")
            .arg(named(entry), QString::fromStdString(c.host))
            .arg(c.earlierLine);
    }
    case EntryFault::Beep:
        // The third place is filled with an empty text when no TemplatePath is set, so the
        // sentence reads on without the remark in parentheses.
        return QStringLiteral("selecting %1 beeps: no file %2 in the medium folder%3; the "
                              "window beeps so for every template kept elsewhere, such as in "
                              "vorlagen.dat alone")
            .arg(named(entry), ansi::toDisplay(entry.name()),
                 context.templatePathSet ? QStringLiteral(" (the beep ignores TemplatePath)")
                                         : QString());
    case EntryFault::PreviewMissing:
        return QStringLiteral("%1 shows no preview: no file %2")
            .arg(named(entry), shownPath(entry.previewFile()));
    case EntryFault::PreviewUndecodable:
        return QStringLiteral("%1 shows no preview: %2 cannot be decoded as a PNG picture")
            .arg(named(entry), shownPath(entry.previewFile()));
    case EntryFault::PreviewSquare:
        return QStringLiteral("%1: the preview is square (%2), so neither frame takes it and the "
                              "window shows no new picture")
            .arg(named(entry), sizeText(entry.previewSize));
    case EntryFault::PreviewCut:
        // The size is compared in words with the area of the frame that the shape selects:
        // landscape takes the landscape area, and any other shape takes the portrait one. A
        // landscape preview of 400 × 300 is therefore shown beside landscapeArea.
        return QStringLiteral("%1: the preview is %2 after scaling, larger than its frame shows "
                              "(%3): it is cut")
            .arg(named(entry), sizeText(entry.previewSize),
                 sizeText(entry.preview == PreviewShape::Landscape ? context.landscapeArea
                                                                   : context.portraitArea));
    }
    // An empty message for a value without a case, matching the empty kind that infoOf gives it.
    return {};
}

} // namespace

// This and the two functions below answer from the fault alone, so findings can be counted or
// sorted without building their messages.
Severity severityOf(EntryFault fault) {
    return infoOf(fault).severity;
}

Group groupOf(EntryFault fault) {
    return infoOf(fault).group;
}

// The pointer refers to a string literal, so it stays valid after the FaultInfo it was read from
// is gone.
const char* kindOf(EntryFault fault) {
    return infoOf(fault).kind;
}

// Joins the fixed part from infoOf with the message made for this entry. The line is the entry's
// own line in tree.dat, also for preview and archive faults, since that is where the author finds
// the entry.
Finding describe(const EntryFinding& finding, const TemplateEntry& entry,
                 const EntryContext& context) {
    const FaultInfo info = infoOf(finding.fault);
    return {info.severity, info.group, "tree.dat",
            entry.line,    info.kind,  messageOf(finding, entry, context)};
}

} // namespace check
