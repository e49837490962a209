// Template entries: source (file, archive, nowhere), beep, preview, and colliding archive copies.
#include "check/template_check.h"

#include <unordered_map>

#include "check/archive_lookup.h"
#include "check/medium_report.h"
#include "check/preview_check.h"
#include "check/report_words.h"
#include "check/shown_path.h"
#include "platform/host_path.h"
#include "startup/template_path.h"
#include "templates/extract_and_open.h"
#include "templates/template_reference.h"
#include "toolkit/ansi_text.h"
#include "toolkit/catalogue_model.h"
#include "toolkit/error_box.h"
#include "toolkit/messages.h"

namespace check {
namespace {

struct ArchiveCopy {
    int32_t index;
    int line;
};

class TemplateChecker {
public:
    TemplateChecker(MediumReport& report, bool readEntries)
        : m_report(report), m_readEntries(readEntries),
          m_archive(hostpath::programFolder() + "vorlagen.dat"), m_landscape(readFrame("quer.bmp")),
          m_portrait(readFrame("hoch.bmp")) {}

    void check(int line, std::string_view text);
    void checkFrames();

private:
    void add(Severity severity, Group group, int line, const char* kind, const QString& text) {
        m_report.findings.push_back({severity, group, "tree.dat", line, kind, text});
    }
    void checkName(const TemplateEntry& entry);
    void findSource(TemplateEntry& entry);
    void fromArchive(TemplateEntry& entry, int32_t index);
    void checkBeep(TemplateEntry& entry);
    void checkPreview(TemplateEntry& entry);
    void checkFrame(const FrameState& frame, PreviewShape shape);

    MediumReport& m_report;
    bool m_readEntries;
    ArchiveLookup m_archive;
    FrameState m_landscape;
    FrameState m_portrait;
    PreviewDecoder m_previews;
    std::unordered_map<std::string, ArchiveCopy> m_copies; // by host path of the copy
};

QString named(const TemplateEntry& entry) {
    return QStringLiteral("[%1]").arg(ansi::toDisplay(entry.name));
}

void TemplateChecker::check(int line, std::string_view text) {
    const auto name = GetTemplateName(text);
    if (!name) {
        ++m_report.headings;
        return;
    }
    TemplateEntry entry;
    entry.line = line;
    entry.text = std::string(text);
    entry.name = *name;
    entry.file = GetTemplateFile(entry.name);
    checkName(entry);
    findSource(entry);
    checkBeep(entry);
    checkPreview(entry);
    m_report.templates.push_back(std::move(entry));
}

void TemplateChecker::checkName(const TemplateEntry& entry) {
    if (entry.name.empty())
        add(Severity::Error, Group::Templates, entry.line, "empty-name",
            QStringLiteral("the brackets name an empty TemplateName: the entry opens nothing"));
    else if (entry.name.front() == ' ' || entry.name.back() == ' ')
        add(Severity::Warning, Group::Templates, entry.line, "name-blanks",
            QStringLiteral("%1: the blanks inside the brackets belong to the file name")
                .arg(named(entry)));
}

void TemplateChecker::findSource(TemplateEntry& entry) {
    if (hostpath::fileExists(entry.file)) {
        entry.source = Source::File;
        return;
    }
    if (const int32_t index = m_archive.find(entry.file); index >= 0) {
        fromArchive(entry, index);
        return;
    }
    entry.source = Source::Nowhere;
    if (entry.name.empty()) return; // reported as the empty name
    add(Severity::Error, Group::Templates, entry.line, "template-nowhere",
        QStringLiteral("%1 opens nothing: no file %2, and %3")
            .arg(named(entry), shownPath(entry.file),
                 m_archive.present()
                     ? QStringLiteral("vorlagen.dat has no entry for it")
                     : QStringLiteral("no vorlagen.dat lies in the program folder")));
}

void TemplateChecker::fromArchive(TemplateEntry& entry, int32_t index) {
    entry.source = Source::Archive;
    const std::string target =
        std::string(ExtractionFolder) + "\\" + std::string(hostpath::fileNamePart(entry.file));
    const std::string_view namePart = hostpath::fileNamePart(entry.file);
    if (namePart.empty()) {
        add(Severity::Error, Group::Templates, entry.line, "copy-without-name",
            QStringLiteral("%1 is in vorlagen.dat, but its copy would have no file name: "
                           "opening shows a create error")
                .arg(named(entry)));
        return;
    }
    // "." and ".." name a folder, never a file the copy could be written to.
    if (namePart == "." || namePart == "..") {
        add(Severity::Error, Group::Templates, entry.line, "copy-names-a-folder",
            QStringLiteral("%1 is in vorlagen.dat, but its copy would be written to a folder: "
                           "opening shows a create error")
                .arg(named(entry)));
        return;
    }
    const EntryBytes bytes = m_readEntries ? m_archive.retrieve(index) : EntryBytes::Held;
    if (bytes == EntryBytes::TooBig)
        add(Severity::Error, Group::Templates, entry.line, "archive-entry-too-big",
            QStringLiteral("%1 is too big to be taken out of vorlagen.dat: opening shows \"%2\"")
                .arg(named(entry), errorBoxText(QString::fromUtf8(messages::MemoryStreamError))));
    else if (bytes == EntryBytes::Unreadable)
        add(Severity::Error, Group::Templates, entry.line, "archive-entry-unreadable",
            QStringLiteral("%1: its entry in vorlagen.dat cannot be read whole (damaged, "
                           "truncated or encrypted): opening shows \"%2\"")
                .arg(named(entry), errorBoxText(QString::fromUtf8(messages::ReadError))));
    else if (bytes == EntryBytes::Empty)
        add(Severity::Warning, Group::Templates, entry.line, "archive-entry-empty",
            QStringLiteral("%1: its entry in vorlagen.dat is empty; opening writes and opens "
                           "an empty file")
                .arg(named(entry)));
    const std::string host = hostpath::toHost(target).value_or(target);
    const auto [earlier, first] = m_copies.try_emplace(host, ArchiveCopy{index, entry.line});
    if (!first && earlier->second.index != index)
        add(Severity::Warning, Group::Templates, entry.line, "copies-collide",
            QStringLiteral(
                "%1 is copied out of vorlagen.dat to %2, as the different archive "
                "entry of line %3 is: opening one moves the other's differing copy aside "
                "under a free name")
                .arg(named(entry), QString::fromStdString(host))
                .arg(earlier->second.line));
}

void TemplateChecker::checkBeep(TemplateEntry& entry) {
    // The preview looks for the bare name in the medium folder, whatever TemplatePath says;
    // without a TemplatePath that is the file the source test has just looked for.
    entry.beeps =
        entry.file == entry.name ? entry.source != Source::File : !hostpath::fileExists(entry.name);
    if (!entry.beeps) return;
    add(Severity::Warning, Group::Previews, entry.line, "beep",
        QStringLiteral("selecting %1 beeps: no file %2 in the medium folder%3")
            .arg(named(entry), ansi::toDisplay(entry.name),
                 TemplatePath.empty() ? QString()
                                      : QStringLiteral(" (the beep ignores TemplatePath)")));
}

void TemplateChecker::checkPreview(TemplateEntry& entry) {
    entry.previewFile = GetPreviewFile(entry.name);
    entry.preview = m_previews.decode(entry.previewFile, entry.previewSize);
    const QSize area = frameArea(entry.preview, m_landscape, m_portrait);
    entry.previewCut = !area.isEmpty() && (entry.previewSize.width() > area.width() ||
                                           entry.previewSize.height() > area.height());
    const QString size =
        QStringLiteral("%1 × %2").arg(entry.previewSize.width()).arg(entry.previewSize.height());
    switch (entry.preview) {
    case PreviewShape::Missing:
        add(Severity::Warning, Group::Previews, entry.line, "preview-missing",
            QStringLiteral("%1 shows no preview: no file %2")
                .arg(named(entry), shownPath(entry.previewFile)));
        break;
    case PreviewShape::Undecodable:
        add(Severity::Warning, Group::Previews, entry.line, "preview-undecodable",
            QStringLiteral("%1 shows no preview: %2 cannot be decoded as a PNG picture")
                .arg(named(entry), shownPath(entry.previewFile)));
        break;
    case PreviewShape::Square:
        add(Severity::Warning, Group::Previews, entry.line, "preview-square",
            QStringLiteral("%1: the preview is square (%2), so neither frame takes it and the "
                           "window shows no new picture")
                .arg(named(entry), size));
        break;
    case PreviewShape::Landscape:
    case PreviewShape::Portrait:
        if (entry.previewCut)
            add(Severity::Warning, Group::Previews, entry.line, "preview-cut",
                QStringLiteral("%1: the preview is %2 after scaling, larger than its frame shows "
                               "(%3): it is cut")
                    .arg(named(entry), size,
                         QStringLiteral("%1 × %2").arg(area.width()).arg(area.height())));
        break;
    }
}

void TemplateChecker::checkFrame(const FrameState& frame, PreviewShape shape) {
    if (frame.size) return;
    const auto users = m_report.count(shape);
    m_report.findings.push_back(
        {users > 0 ? Severity::Error : Severity::Warning, Group::Frames, frame.file, 0,
         "frame-unreadable",
         errorBoxSays(frame.error) +
             (users == 0   ? QStringLiteral(": no preview uses this frame now")
              : users == 1 ? QStringLiteral(": it appears for the one preview that uses this frame")
                           : QStringLiteral(": it appears for each of the %1 previews that use "
                                            "this frame")
                                 .arg(users))});
}

void TemplateChecker::checkFrames() {
    checkFrame(m_landscape, PreviewShape::Landscape);
    checkFrame(m_portrait, PreviewShape::Portrait);
}

} // namespace

void checkTemplates(const CatalogueModel& catalogue, bool readEntries, MediumReport& report) {
    TemplateChecker checker(report, readEntries);
    // A large catalogue's entries bring millions of findings: their arrays are taken at once,
    // since growing them holds the old and the new array together. Pages never written to cost
    // no memory.
    report.templates.reserve(catalogue.entryCount());
    report.findings.reserve(report.findings.size() + 3 * catalogue.entryCount());
    for (std::size_t id = 1; id <= catalogue.entryCount(); ++id)
        checker.check(static_cast<int>(id),
                      catalogue.textOf(static_cast<CatalogueModel::NodeId>(id)));
    checker.checkFrames();
}

} // namespace check
