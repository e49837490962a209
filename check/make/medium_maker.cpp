// The run: plan and check everything, then write (removals first, the manifest last).
#include "check/make/medium_maker.h"

#include <QRegularExpression>
#include <set>
#include <stdexcept>

#include "check/make/catalogue_plan.h"
#include "check/make/frame_pictures.h"
#include "check/make/make_error.h"
#include "check/make/medium_names.h"
#include "check/make/medium_state.h"
#include "check/make/start_files.h"
#include "platform/authoring/host_files.h"
#include "platform/authoring/zip_files.h"
#include "platform/replacement_file.h"

namespace make {
namespace {

// Makes or updates a medium in two phases. plan() scans the source and builds the catalogue and
// the small files in memory; MediumWriter::decide() then gives the paths their steps and throws if
// something is in the way, all before the first write. MediumWriter::write() carries the steps
// out: Write replaces a file, Skip finds it already right, Keep leaves one that was changed in the
// medium. The manifest being built, m_next, runs through all of this and is saved on failure too,
// so that the next run can tell its own files from the author's.
constexpr const char* kArchive = "vorlagen.dat";

struct Output {
    std::string path; ///< in MEDIUM
    std::string bytes;
};

struct Plan {
    CataloguePlan catalogue;
    std::vector<Output> startFiles; ///< tree.dat, start.inf, tips.rtf
    std::vector<Output> frames;     ///< quer.bmp, hoch.bmp where MEDIUM lacks them
};

// Without a slash find_last_of() gives npos, and npos + 1 wraps to 0, so the whole path is
// returned.
std::string lastComponent(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

bool matchesAny(const std::string& name, const std::vector<QRegularExpression>& globs) {
    const QString shown = QString::fromStdString(name);
    for (const auto& glob : globs)
        if (glob.match(shown).hasMatch()) return true;
    return false;
}

// Only reads the source and builds bytes in memory, so a MakeError from here leaves the medium as
// it was.
Plan plan(const MakeOptions& options, const std::string& source, const Tools& tools,
          const Reporter& reporter) {
    const SourceScan scan = scanSource(source);
    for (const auto& skipped : scan.skipped)
        reporter.note("skipped " + skipped);
    Plan result{planCatalogue(source, scan, tools), {}, {}};
    CataloguePlan& catalogue = result.catalogue;
    if (catalogue.templates.empty())
        throw MakeError((scan.hasOutline ? source + "/tree.txt names" : source + " holds") +
                        " no template");
    checkNames(catalogue);
    std::vector<QRegularExpression> globs;
    // fromWildcard() anchors the pattern to the whole name and ignores case by default: "*.xls"
    // takes "Plan.XLS" but not "Plan.xlsx".
    for (const auto& glob : options.archiveGlobs)
        globs.push_back(QRegularExpression::fromWildcard(QString::fromStdString(glob)));
    bool archive = false;
    // The inner assignment runs first: it marks the template, and the result is then collected in
    // archive, which ends true if at least one template is archived.
    for (auto& t : catalogue.templates)
        archive |= t.archived = matchesAny(t.name, globs);

    const std::string title =
        options.title ? checkedTitle(*options.title, "the title given with --title", tools)
                      : checkedTitle(lastComponent(source),
                                     "the title taken from the folder name of " + source +
                                         " (give one with --title)",
                                     tools);
    std::string tips;
    // The default text depends on the options: it is told whether a double-click opens a template
    // and whether there is an archive.
    if (options.tipsFile)
        tips = tools.tipsRtf(*options.tipsFile);
    else
        tips = defaultTips(!options.noDoubleClick, archive);
    result.startFiles = {
        {"tree.dat", treeDat(catalogue.entries)},
        {"start.inf", startInf({title, options.fullExpand, options.noDoubleClick})},
        {"tips.rtf", std::move(tips)}};
    // Both frames are planned whatever the medium holds. decide() passes over one that exists and
    // is not start-make's own.
    for (const char* frame : {"quer.bmp", "hoch.bmp"})
        result.frames.push_back({frame, framePicture(frame)});
    return result;
}

// The archive's contents as a comparable set: each member's name and hash.
std::set<std::pair<std::string, std::string>> archivedSet(const CataloguePlan& catalogue) {
    std::set<std::pair<std::string, std::string>> set;
    for (const auto& t : catalogue.templates)
        if (t.archived) set.emplace(t.name, t.sha256);
    return set;
}

std::set<std::pair<std::string, std::string>> archivedSet(const Manifest& manifest) {
    std::set<std::pair<std::string, std::string>> set;
    for (const auto& [name, record] : manifest.templates)
        if (record.archived) set.emplace(name, record.sha256);
    return set;
}

// decide() must run before write(), whose steps look paths up with m_steps.at() and would throw
// std::out_of_range. The plan, the state and the reporter are held by reference and must outlive
// the writer.
class MediumWriter {
public:
    MediumWriter(std::string medium, const Plan& plan, MediumState& state, const Reporter& r)
        : m_medium(std::move(medium)), m_plan(plan), m_state(state), m_reporter(r),
          m_next(state.previous()) {}

    // Decides every file's step; throws MakeError naming every file in the way.
    void decide();
    MakeOutcome write(const Tools& tools, int jobs);

private:
    std::string host(const std::string& path) const { return m_medium + "/" + path; }
    void put(const std::string& path, std::string_view bytes);
    void stillOwn(const std::string& path, const std::string& sha);
    void claimPending();
    void removeStale();
    void copyTemplates();
    void writeArchive();
    void renderPreviews(const Tools& tools, int jobs);
    void writeManifest();

    std::string m_medium;
    const Plan& m_plan;
    MediumState& m_state;
    const Reporter& m_reporter;
    // Starts as the previous manifest, so an entry no step touches keeps its old hash.
    Manifest m_next;
    // The paths that have a step. A path in the previous manifest but not here is stale.
    std::set<std::string> m_wanted;
    // A path without an entry is not written by this run.
    std::map<std::string, Step> m_steps;
    MakeOutcome m_outcome;
    // True once a manifest with pending entries is on disk. A failure after that must save the
    // manifest again even if no file was written yet.
    bool m_claimed = false;
};

void MediumWriter::decide() {
    const Manifest& old = m_state.previous();
    // A template whose last preview failed has an empty preview in its record and so counts as
    // changed, which makes the next run try again.
    auto unchanged = [&](const PlannedTemplate& t) {
        const auto record = old.templates.find(t.name);
        return record != old.templates.end() && record->second.sha256 == t.sha256 &&
               !record->second.preview.empty();
    };
    for (const auto& t : m_plan.catalogue.templates) {
        // A template's bytes are known now and can be compared by hash. Its preview is not
        // rendered yet, so that is judged by whether the template it is made from changed.
        if (!t.archived) m_steps[t.name] = m_state.byBytes(t.name, t.sha256);
        m_steps["shots/" + t.preview] = m_state.byInput("shots/" + t.preview, unchanged(t));
    }
    const auto archived = archivedSet(m_plan.catalogue);
    // With nothing archived the archive gets no step, so one from an earlier run becomes stale and
    // is left to removeStale().
    if (!archived.empty())
        m_steps[kArchive] = m_state.byInput(kArchive, archived == archivedSet(old));
    for (const auto& file : m_plan.startFiles)
        m_steps[file.path] = m_state.byBytes(file.path, sha256Hex(file.bytes));
    for (const auto& frame : m_plan.frames)
        if (!m_state.exists(frame.path) || m_state.isOwn(frame.path))
            m_steps[frame.path] = m_state.byBytes(frame.path, sha256Hex(frame.bytes));
    for (const auto& [path, step] : m_steps)
        m_wanted.insert(path);
    std::vector<std::string> faults = m_state.inTheWay();
    // A missing shots/ is no fault, as write() creates it.
    if (const auto shots = hostfiles::kindOf(host("shots"));
        shots != hostfiles::Kind::Missing && shots != hostfiles::Kind::Folder)
        faults.push_back(host("shots") + " is in the way: the previews' folder is to be there");
    if (faults.empty()) return;
    std::string message = "the medium holds files start-make must not overwrite:";
    for (const auto& line : faults)
        message += "\n  " + line;
    throw MakeError(message);
}

void MediumWriter::put(const std::string& path, std::string_view bytes) {
    try {
        hostfiles::replaceFile(host(path), bytes);
    } catch (const std::runtime_error& e) {
        throw MakeError("cannot write " + host(path) + ": " + e.what());
    }
    // Recorded only after the replacement succeeded; until then the entry still holds the pending
    // mark from claimPending().
    m_next.files[path] = sha256Hex(bytes);
    ++m_outcome.written;
}

// A file that already holds what it should stays start-make's only if it was before: one the
// author put there with the same bytes is the author's, never to be removed.
void MediumWriter::stillOwn(const std::string& path, const std::string& sha) {
    if (m_state.previous().files.contains(path)) m_next.files[path] = sha;
}

// Must run before the first file is written. Each path to be written is marked pending in m_next
// and saved, and put() or renderPreviews() later replaces the mark with the real hash.
void MediumWriter::claimPending() {
    bool any = false;
    for (const auto& [path, step] : m_steps)
        if (step == Step::Write) {
            m_next.files[path] = kPendingSha;
            any = true;
        }
    if (any) writeManifest();
    m_claimed = any;
}

// Handles files of the last run that this one no longer wants. If Abo.doc left the source, its
// copy and its preview both lack a step and go. A file already gone is only forgotten; one changed
// since is kept, noted and forgotten, so later runs treat it as the author's.
void MediumWriter::removeStale() {
    for (const auto& [path, sha] : m_state.previous().files) {
        if (m_wanted.contains(path) || path == kManifestName) continue;
        // The erase is on m_next, not on the previous manifest's map that this loop walks.
        m_next.files.erase(path);
        if (!m_state.exists(path)) continue;
        if (!m_state.isOwn(path)) {
            m_reporter.note("kept " + host(path) + ": changed since start-make wrote it");
            continue;
        }
        try {
            hostfiles::removeFile(host(path));
        } catch (const std::runtime_error& e) {
            throw MakeError("cannot remove " + host(path) + ": " + e.what());
        }
        ++m_outcome.removed;
    }
}

void MediumWriter::copyTemplates() {
    for (const auto& t : m_plan.catalogue.templates) {
        if (t.archived) continue;
        const Step step = m_steps.at(t.name);
        if (step == Step::Keep) m_reporter.note("kept " + host(t.name) + ": changed in the medium");
        // Keep leaves the old hash in m_next, so the file still shows as changed on the next run.
        // Skip renews the entry if start-make owned the file.
        if (step != Step::Write) {
            if (step == Step::Skip) stillOwn(t.name, t.sha256);
            continue;
        }
        const std::string bytes = hostfiles::readFile(t.hostPath, kLargestTemplate);
        // The catalogue was planned from the earlier contents. Copying different bytes would leave
        // a medium whose manifest hash does not describe its file.
        if (sha256Hex(bytes) != t.sha256)
            throw MakeError(t.hostPath + " changed while start-make ran; run it again");
        put(t.name, bytes);
    }
}

void MediumWriter::writeArchive() {
    const auto step = m_steps.find(kArchive);
    if (step == m_steps.end()) return;
    if (step->second == Step::Keep)
        m_reporter.note("kept " + host(kArchive) + ": changed in the medium");
    // The archive is not rebuilt for a Skip, so its hash has to come from the disk.
    if (step->second == Step::Skip) stillOwn(kArchive, m_state.shaOnDisk(kArchive));
    if (step->second != Step::Write) return;
    std::vector<std::string> held;
    std::vector<zipfiles::Member> members;
    // Room for every template up front means held never reallocates, so the strings handed to
    // members stay where they are while more are added. held must also live until the archive is
    // made.
    held.reserve(m_plan.catalogue.templates.size());
    for (const auto& t : m_plan.catalogue.templates) {
        if (!t.archived) continue;
        held.push_back(hostfiles::readFile(t.hostPath, kLargestTemplate));
        if (sha256Hex(held.back()) != t.sha256)
            throw MakeError(t.hostPath + " changed while start-make ran; run it again");
        members.push_back({t.name, held.back()});
    }
    try {
        put(kArchive, zipfiles::deflatedArchive(members));
    } catch (const std::runtime_error& e) {
        throw MakeError("cannot make " + host(kArchive) + ": " + e.what());
    }
}

// Collects the previews to be written, renders them in one call and then sorts results by failure.
// Unlike put(), the files are written by the tool, so their hashes are read back afterwards.
void MediumWriter::renderPreviews(const Tools& tools, int jobs) {
    std::vector<PreviewJob> work;
    std::map<std::string, const PlannedTemplate*> byTarget;
    for (const auto& t : m_plan.catalogue.templates) {
        const std::string path = "shots/" + t.preview;
        const Step step = m_steps.at(path);
        if (step == Step::Keep) m_reporter.note("kept " + host(path) + ": changed in the medium");
        if (step == Step::Skip) stillOwn(path, m_state.shaOnDisk(path));
        if (step != Step::Write) continue;
        work.push_back({t.hostPath, host(path)});
        byTarget.emplace(host(path), &t);
    }
    if (work.empty()) return;
    // Stands in when the reporter has no progress callback, since calling an empty std::function
    // throws.
    const PreviewProgress quiet = [](std::size_t, std::size_t) {};
    m_outcome.failures =
        tools.renderPreviews(work, jobs, m_reporter.progress ? m_reporter.progress : quiet);
    std::set<std::string> failed;
    for (const auto& failure : m_outcome.failures)
        failed.insert(failure.source);
    for (const auto& job : work) {
        const std::string path = "shots/" + byTarget.at(job.target)->preview;
        // Dropping the entry also clears its pending mark, and write() then records an empty
        // preview for this template.
        if (failed.contains(job.source)) {
            // An old preview would show what the template no longer is.
            m_next.files.erase(path);
            if (m_state.isOwn(path)) hostfiles::removeFile(job.target);
            continue;
        }
        m_next.files[path] = sha256Hex(hostfiles::readFile(job.target, kLargestTemplate));
        ++m_outcome.written;
    }
}

void MediumWriter::writeManifest() {
    const std::string json = manifestJson(m_next);
    if (sha256Hex(json) == m_state.shaOnDisk(kManifestName)) return; // a run that changed nothing
    hostfiles::replaceFile(host(kManifestName), json);
}

// The order matters. Removals come first and drop their entries, so the manifest saved by
// claimPending() no longer lists them; the claims come before the first written file; the final
// manifest comes last, when the hashes are known.
MakeOutcome MediumWriter::write(const Tools& tools, int jobs) {
    try {
        hostfiles::makeFolders(host("shots"));
        filereplace::removeStaleTemporaries(m_medium);
        filereplace::removeStaleTemporaries(host("shots"));
        removeStale();
        claimPending();
        copyTemplates();
        writeArchive();
        for (const auto& files : {&m_plan.startFiles, &m_plan.frames})
            for (const auto& file : *files) {
                // A start file has a step from decide(), but a frame of the author's has none and
                // is passed over.
                const auto step = m_steps.find(file.path);
                if (step == m_steps.end()) continue;
                if (step->second == Step::Keep)
                    m_reporter.note("kept " + host(file.path) + ": changed in the medium");
                if (step->second == Step::Write) put(file.path, file.bytes);
                if (step->second == Step::Skip) stillOwn(file.path, sha256Hex(file.bytes));
            }
        renderPreviews(tools, jobs);
    } catch (...) {
        // What was written or removed is recorded, so the next run knows it as start-make's own.
        try {
            // The template records are still those of the previous run here, so a template that
            // changed still differs next time and gets its preview made again. An error while
            // saving is swallowed so that the original one is what the caller sees.
            if (m_claimed || m_outcome.written > 0 || m_outcome.removed > 0) writeManifest();
        } catch (const std::exception&) {
        }
        throw;
    }
    // Rebuilt from the plan only after every step succeeded, which also drops the templates that
    // left the source.
    m_next.templates.clear();
    for (const auto& t : m_plan.catalogue.templates) {
        const std::string preview = "shots/" + t.preview;
        // A preview without an entry in files is recorded as empty, and unchanged() in decide()
        // then has it tried again.
        m_next.templates[t.name] = {t.hostPath, t.sha256, t.archived,
                                    m_next.files.contains(preview) ? preview : std::string()};
    }
    writeManifest();
    m_outcome.medium = m_medium;
    m_outcome.templates = m_plan.catalogue.templates.size();
    return m_outcome;
}

} // namespace

MakeOutcome makeMedium(const MakeOptions& options, const Tools& tools, const Reporter& reporter) {
    const std::string source = hostfiles::canonical(options.source);
    const std::string medium = hostfiles::canonical(options.medium);
    // The added slash keeps siblings apart: "/a/vorlagen-usb" does not lie in "/a/vorlagen". A
    // source of "/" already ends in one, and "//" would match nothing.
    if (medium == source || medium.starts_with(source == "/" ? source : source + "/"))
        throw MakeError("the medium " + medium + " lies inside the source folder " + source +
                        ": its files would become templates on the next run");
    if (const auto kind = hostfiles::kindOf(medium);
        kind != hostfiles::Kind::Missing && kind != hostfiles::Kind::Folder)
        throw MakeError(medium + " is no folder");
    // Planning comes before the medium's state is read, so a fault in the source is reported
    // first.
    const Plan planned = plan(options, source, tools, reporter);
    MediumState state(medium);
    MediumWriter writer(medium, planned, state, reporter);
    writer.decide();
    return writer.write(tools, options.jobs);
}

} // namespace make
