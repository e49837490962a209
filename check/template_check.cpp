// Template entries: source (file, archive, nowhere), beep, preview, and colliding archive copies.
#include "check/template_check.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "catalogue/catalogue_model.h"
#include "check/archive_lookup.h"
#include "check/medium_report.h"
#include "check/preview_check.h"
#include "check/report_words.h"
#include "platform/host_path.h"
#include "platform/large_pages.h"
#include "templates/extract_and_open.h"
#include "templates/template_reference.h"

namespace check {
namespace {

// Follows each catalogue entry to the place its template would come from and to its preview, and
// records the faults on the way. checkTemplates builds one TemplateChecker, passes it the entries
// in order and has the frame pictures judged last. Within an entry the source is settled first, on
// disk before the archive, because the beep test reads it. The checker carries state from entry to
// entry: the decoded previews, and the archive copies by target path, which reveal two archive
// entries that would be written to the same file.
struct ArchiveCopy {
    int32_t index;
    int line;
};

class TemplateChecker {
public:
    // Both frame pictures are loaded before any entry is checked, since the frame areas stored in
    // the context, and later the cut test, depend on their sizes. The template path is kept by
    // reference and must outlive the checker.
    TemplateChecker(MediumReport& report, const std::string& templatePath, bool readEntries)
        : m_report(report), m_templatePath(templatePath), m_readEntries(readEntries),
          m_archive(hostpath::programFolder() + "vorlagen.dat"), m_landscape(readFrame("quer.bmp")),
          m_portrait(readFrame("hoch.bmp")) {
        EntryContext& context = m_report.findings.context();
        context.archivePresent = m_archive.present();
        context.templatePathSet = !templatePath.empty();
        context.landscapeArea = frameArea(PreviewShape::Landscape, m_landscape, m_portrait);
        context.portraitArea = frameArea(PreviewShape::Portrait, m_landscape, m_portrait);
        // The files every entry names lie where an empty name's do, with the name appended.
        m_paths->templatePrefix = templateFileIn(m_templatePath, {});
        const std::string preview = GetPreviewFile({});
        // Takes the ".png" off the end, because an entry puts the stem of its name between this
        // prefix and that ending.
        m_paths->previewPrefix = preview.substr(0, preview.size() - 4);
        // Entries hold a plain pointer to these paths, so the report shares their ownership and
        // keeps them alive after the checker is gone.
        m_report.entryPaths = m_paths;
    }

    void check(int line, std::string_view text);
    void checkFrames();

private:
    // The entry being checked is the last one kept; its messages are made when a report reads
    // them.
    void add(EntryFault fault, std::uint32_t detail = 0) {
        // The finding refers to its entry by index, so the entry must already be in templates when
        // this runs.
        m_report.findings.add(
            {static_cast<std::uint32_t>(m_report.templates.size() - 1), fault, detail});
    }
    void checkName(const TemplateEntry& entry);
    void findSource(TemplateEntry& entry, const std::string& file);
    void fromArchive(TemplateEntry& entry, const std::string& file, int32_t index);
    void checkBeep(TemplateEntry& entry, const std::string& file);
    void checkPreview(TemplateEntry& entry, const std::string& previewFile);
    void checkFrame(const FrameState& frame, PreviewShape shape);

    MediumReport& m_report;
    const std::string& m_templatePath;
    bool m_readEntries;
    ArchiveLookup m_archive;
    FrameState m_landscape;
    FrameState m_portrait;
    PreviewDecoder m_previews;
    std::shared_ptr<EntryPaths> m_paths = std::make_shared<EntryPaths>();
    std::unordered_map<std::string, ArchiveCopy> m_copies; // by host path of the copy
};

void TemplateChecker::check(int line, std::string_view text) {
    const auto name = GetTemplateName(text);
    if (!name) {
        // Text without a template name counts as a heading and gets no entry, so the indexes in
        // templates differ from the catalogue's numbers.
        ++m_report.headings;
        return;
    }
    TemplateEntry& entry = m_report.templates.emplace_back();
    entry.line = line;
    const std::string file = templateFileIn(m_templatePath, *name);
    const std::string previewFile = GetPreviewFile(*name);
    // Must come before the checks, which read the name back through entry.name().
    entry.keepTexts(text, *name, file, previewFile, *m_paths);
    checkName(entry);
    findSource(entry, file);
    checkBeep(entry, file);
    checkPreview(entry, previewFile);
}

void TemplateChecker::checkName(const TemplateEntry& entry) {
    // The empty name is handled first because front() and back() need at least one character.
    if (entry.name().empty())
        add(EntryFault::EmptyName);
    else if (entry.name().front() == ' ' || entry.name().back() == ' ')
        add(EntryFault::NameBlanks);
}

void TemplateChecker::findSource(TemplateEntry& entry, const std::string& file) {
    // A file on disk wins: the archive is not even searched when one exists.
    if (hostpath::fileExists(file)) {
        entry.source = Source::File;
        return;
    }
    if (const int32_t index = m_archive.find(file); index >= 0) {
        fromArchive(entry, file, index);
        return;
    }
    entry.source = Source::Nowhere;
    if (entry.name().empty()) return; // reported as the empty name
    add(EntryFault::TemplateNowhere);
}

void TemplateChecker::fromArchive(TemplateEntry& entry, const std::string& file, int32_t index) {
    entry.source = Source::Archive;
    const std::string_view namePart = hostpath::fileNamePart(file);
    const std::string target = std::string(ExtractionFolder) + "\\" + std::string(namePart);
    if (namePart.empty()) {
        add(EntryFault::CopyWithoutName);
        return;
    }
    // "." and ".." name a folder, never a file the copy could be written to.
    if (namePart == "." || namePart == "..") {
        add(EntryFault::CopyNamesAFolder);
        return;
    }
    // Without m_readEntries the bytes are taken as Held, so no fault of the archived content is
    // reported.
    const EntryBytes bytes = m_readEntries ? m_archive.retrieve(index) : EntryBytes::Held;
    if (bytes == EntryBytes::TooBig)
        add(EntryFault::ArchiveEntryTooBig);
    else if (bytes == EntryBytes::Unreadable)
        add(EntryFault::ArchiveEntryUnreadable);
    else if (bytes == EntryBytes::Empty)
        add(EntryFault::ArchiveEntryEmpty);
    const std::string host = hostpath::toHost(target).value_or(target);
    const auto [earlier, first] = m_copies.try_emplace(host, ArchiveCopy{index, entry.line});
    if (!first && earlier->second.index != index) {
        auto& collisions = m_report.findings.context().collisions;
        collisions.push_back({host, earlier->second.line});
        // The detail is the position of the collision just stored in the context, where the
        // message finds the target and the earlier line.
        add(EntryFault::CopiesCollide, static_cast<std::uint32_t>(collisions.size() - 1));
    }
}

void TemplateChecker::checkBeep(TemplateEntry& entry, const std::string& file) {
    // The preview looks for the bare name in the medium folder, whatever TemplatePath says;
    // without a TemplatePath that is the file the source test has just looked for.
    entry.beeps =
        file == entry.name() ? entry.source != Source::File : !hostpath::fileExists(entry.name());
    // A template found in the archive still beeps here when its path equals the name, because
    // nothing but a file on disk counts.
    if (entry.beeps) add(EntryFault::Beep);
}

void TemplateChecker::checkPreview(TemplateEntry& entry, const std::string& previewFile) {
    entry.preview = m_previews.decode(previewFile, entry.previewSize);
    const QSize area = frameArea(entry.preview, m_landscape, m_portrait);
    // The area is empty for missing, undecodable and square previews, so those are not called cut.
    // One side too long is enough: 300 x 150 in an area of 280 x 200 is cut, while an exact fit is
    // not.
    entry.previewCut = !area.isEmpty() && (entry.previewSize.width() > area.width() ||
                                           entry.previewSize.height() > area.height());
    switch (entry.preview) {
    case PreviewShape::Missing:
        add(EntryFault::PreviewMissing);
        break;
    case PreviewShape::Undecodable:
        add(EntryFault::PreviewUndecodable);
        break;
    case PreviewShape::Square:
        add(EntryFault::PreviewSquare);
        break;
    case PreviewShape::Landscape:
    case PreviewShape::Portrait:
        if (entry.previewCut) add(EntryFault::PreviewCut);
        break;
    }
}

void TemplateChecker::checkFrame(const FrameState& frame, PreviewShape shape) {
    if (frame.size) return;
    // The count covers the entries checked so far, so it is right only after the last one. It
    // decides the severity: an unreadable frame is an error when some preview uses it and a
    // warning otherwise.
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

void checkTemplates(const CatalogueModel& catalogue, const std::string& templatePath,
                    bool readEntries, MediumReport& report) {
    TemplateChecker checker(report, templatePath, readEntries);
    // A large catalogue's entries bring millions of findings: their arrays are taken at once,
    // since growing them holds the old and the new array together. Pages never written to cost
    // no memory.
    report.templates.reserve(catalogue.entryCount());
    adviseLargePagesFor(report.templates);
    // Room for two findings per entry, though one can bring four: NameBlanks, TemplateNowhere,
    // Beep and PreviewMissing.
    report.findings.reserveEntryFindings(2 * catalogue.entryCount());
    // Numbers run from 1 up to and including the count, and each serves both as the node id and as
    // the entry's line in the report.
    for (std::size_t id = 1; id <= catalogue.entryCount(); ++id)
        checker.check(static_cast<int>(id),
                      catalogue.textOf(static_cast<CatalogueModel::NodeId>(id)));
    checker.checkFrames();
}

} // namespace check
