// Grouped findings, counts, the list of template entries and the verdict, as plain text.
#include "check/text_report.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "check/report_words.h"
#include "check/verdict.h"
#include "toolkit/ansi_text.h"

namespace check {
namespace {

// Enough to see what a fault looks like and where it starts.
constexpr std::size_t kBriefFindingsOfAKind = 10;

// The report is a UTF-8 byte stream, and toStdString encodes a QString as exactly that.
std::string utf8(const QString& text) {
    return text.toStdString();
}

// Names and titles from the medium are cp1252 bytes. Written unconverted, an umlaut would be a
// lone byte that is not valid UTF-8 in the report.
std::string display(std::string_view cp1252) {
    return utf8(ansi::toDisplay(cp1252));
}

std::string previewText(const TemplateEntry& entry) {
    const std::string size = std::to_string(entry.previewSize.width()) + "x" +
                             std::to_string(entry.previewSize.height());
    const std::string shape = shapeName(entry.preview);
    // With no decoded picture there are no dimensions worth printing, so the shape name stands
    // alone.
    if (entry.preview == PreviewShape::Missing || entry.preview == PreviewShape::Undecodable)
        return shape;
    return shape + " " + size + (entry.previewCut ? " cut" : "");
}

std::string optionsLine(const MediumReport& report) {
    const AppliedOptions& o = report.options;
    // Returning here keeps default option values from being reported as if start.inf had set them.
    if (!o.read) return "start.inf: not read";
    return "start.inf: title \"" + display(o.title) + "\", TemplatePath \"" +
           display(o.templatePath) + "\", fullexpand " + (o.fullExpand ? "on" : "off") +
           ", double-click " + (o.doubleClickOff ? "off" : "on") +
           (report.optionsReached ? "" : " (not applied: start-up stops earlier)");
}

// Each heading is built from totals held by the report, not from the findings, so a group without
// findings still gets its counts. The switch has no default; a Group value without a case ends in
// the empty string below.
std::string groupHeading(Group group, const MediumReport& r) {
    const auto n = [](std::size_t v) { return std::to_string(v); };
    switch (group) {
    case Group::Catalogue:
        return "Catalogue, tree.dat: " + counted(r.entries, "entry", "entries") + ", " +
               counted(r.templates.size(), "template", "templates") + ", " +
               counted(r.headings, "heading", "headings") +
               (r.linesLost ? ", " + counted(r.linesLost, "line", "lines") + " lost" : "");
    case Group::Tips:
        return std::string("Tips, tips.rtf: ") + (r.tips == TipsFormat::Rtf     ? "RTF"
                                                  : r.tips == TipsFormat::Plain ? "plain text"
                                                                                : "not read");
    case Group::Options:
        return "Options, " + optionsLine(r);
    case Group::Templates:
        return "Templates: " + n(r.count(Source::File)) + " from files, " +
               n(r.count(Source::Archive)) + " from vorlagen.dat, " + n(r.count(Source::Nowhere)) +
               " nowhere";
    case Group::Previews:
        return "Previews: " + n(r.count(PreviewShape::Landscape)) + " landscape, " +
               n(r.count(PreviewShape::Portrait)) + " portrait, " +
               n(r.count(PreviewShape::Square)) + " square, " + n(r.count(PreviewShape::Missing)) +
               " missing, " + n(r.count(PreviewShape::Undecodable)) + " undecodable; " +
               n(r.cutPreviews()) + " cut by the frame; " +
               counted(r.beeps(), "entry beeps", "entries beep") + " when selected";
    case Group::Frames:
        return "Frames: quer.bmp, hoch.bmp";
    }
    return "";
}

void writeFinding(const Finding& f, std::ostream& out) {
    out << "  " << severityName(f.severity) << ' ' << f.file;
    if (f.line > 0) out << ':' << f.line;
    out << ": " << utf8(f.message) << '\n';
}

// The findings come in report order, group by group: each is made once, as it is written.
void writeFindings(const MediumReport& report, Group group, FindingList::Iterator& next,
                   std::ostream& out) {
    out << groupHeading(group, report) << '\n';
    // `next` is the caller's iterator and stays on the first finding of another group. A finding
    // out of group order would stop this loop and hold up the ones behind it.
    for (; next != report.findings.end() && next.group() == group; ++next)
        writeFinding(*next, out);
}

// A brief report shows the first few findings of each kind and counts the rest, whose messages
// are never made: a catalogue of a million missing templates is read in a screenful, not in
// 300 MB.
void writeBriefFindings(const MediumReport& report, Group group, FindingList::Iterator& next,
                        std::ostream& out) {
    out << groupHeading(group, report) << '\n';
    const auto totals = report.findings.kindCounts(group);
    std::size_t shown = 0;
    // The number of findings to write in full: kinds with 3 and 25 findings give 3 + 10 = 13.
    for (const auto& kind : totals)
        shown += std::min(kind.second, kBriefFindingsOfAKind);
    std::vector<std::pair<std::string_view, std::size_t>> seen; // in the order first met
    // No group test is needed while `next` enters at the group's first finding: `shown` counts
    // only this group's findings, so it reaches 0 before the group ends.
    for (; shown > 0 && next != report.findings.end(); ++next) {
        const std::string_view kind = next.kind();
        auto at = std::find_if(seen.begin(), seen.end(),
                               [kind](const auto& s) { return s.first == kind; });
        // Inserting may move the vector's storage, so `at` is taken anew from the result.
        if (at == seen.end()) at = seen.insert(seen.end(), {kind, 0});
        // From the eleventh of a kind on, the finding is passed over without being dereferenced,
        // which is what would make its message, and without using up `shown`.
        if (++at->second > kBriefFindingsOfAKind) continue;
        writeFinding(*next, out);
        --shown;
    }
    // The loop stops at the last finding it writes, so the rest of the group is skipped here;
    // otherwise the next group would start among these leftovers.
    next = report.findings.endOf(group);
    for (const auto& shownKind : seen) {
        const std::string_view kind = shownKind.first;
        // The search result is used without an end check: each kind in `seen` came from a finding
        // of this group, so kindCounts has it too.
        const std::size_t total = std::find_if(totals.begin(), totals.end(), [kind](const auto& t) {
                                      return t.first == kind;
                                  })->second;
        if (total <= kBriefFindingsOfAKind) continue;
        // With 25 findings of a kind, 10 were written above and the line reports 15 more.
        const std::size_t rest = total - kBriefFindingsOfAKind;
        out << "  ... and " << rest << " more " << kind << (rest == 1 ? " finding" : " findings")
            << ", left out by --brief\n";
    }
}

void writeEntries(const MediumReport& report, std::ostream& out) {
    out << "\nEvery template entry (tree.dat line, template, opened from, preview):\n";
    for (const TemplateEntry& t : report.templates)
        out << "  " << t.line << "  [" << display(t.name()) << "]  " << sourceName(t.source) << "  "
            << previewText(t) << (t.beeps ? "  beeps" : "") << '\n';
}

} // namespace

void writeTextReport(const MediumReport& report, bool brief, std::ostream& out) {
    out << "Medium folder: " << report.mediumFolder << '\n'
        << "Program folder (shots, vorlagen.dat): " << display(report.programFolder) << "\n\n";
    // One iterator runs through all the groups, each call leaving it where the next begins. The
    // order of this list must therefore match the order of groups in report.findings.
    auto next = report.findings.begin();
    for (Group group : {Group::Catalogue, Group::Tips, Group::Options, Group::Templates,
                        Group::Previews, Group::Frames})
        if (brief)
            writeBriefFindings(report, group, next, out);
        else
            writeFindings(report, group, next, out);
    if (!brief && !report.templates.empty()) writeEntries(report, out);
    out << '\n' << verdictLine(report) << '\n';
}

} // namespace check
