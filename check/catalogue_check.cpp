// Loading tree.dat through the window's loader; entry k of the load is line k of the file.
#include "check/catalogue_check.h"

#include <algorithm>
#include <string>

#include "catalogue/catalogue_model.h"
#include "check/encoding_check.h"
#include "check/medium_report.h"
#include "check/report_words.h"
#include "check/text_faults.h"
#include "check/utf8_catalogue.h"
#include "startup/file_limits.h"
#include "startup/load_catalogue.h"
#include "toolkit/file_stream.h"
#include "toolkit/text_lines.h"
#include "toolkit/toolkit_error.h"

namespace check {
namespace {

// The first line indented deeper than the entry before it allows, as the lines are counted.
struct TooDeep {
    // Counted from 1; 0 means that no line was too deep.
    int line = 0;
    std::size_t blanks = 0;
    std::size_t tabs = 0;
    std::size_t most = 0; ///< the deepest level the line could have had
};

// Files a finding under the catalogue group and tree.dat. A line of 0 marks a finding about the
// file as a whole, such as one that cannot be read.
void add(MediumReport& report, Severity severity, int line, const char* kind,
         const QString& message) {
    report.findings.push_back({severity, Group::Catalogue, "tree.dat", line, kind, message});
}

void checkByteOrderMark(std::string_view text, MediumReport& report) {
    if (startsWithByteOrderMark(text))
        add(report, Severity::Warning, 1, "byte-order-mark",
            QStringLiteral("starts with a UTF-8 byte-order mark: its three bytes become the first "
                           "characters of the first entry's text"));
}

void checkNul(std::string_view text, MediumReport& report) {
    // lineOfFirstNul gives 0 when there is no NUL, which skips the finding.
    if (const int line = lineOfFirstNul(text))
        add(report, Severity::Warning, line, "nul",
            QStringLiteral("a NUL byte ends the catalogue here: the rest of the file is not read"));
}

// Reads the loaded entries, not the text, so it has to run after the load. Ids start at 1 and
// follow the file's order, which lets an id serve as the line number. After a load that stopped
// early, only the entries before the bad line are looked at.
void checkEmptyEntries(const CatalogueModel& catalogue, MediumReport& report) {
    for (std::size_t id = 1; id <= catalogue.entryCount(); ++id)
        if (catalogue.textOf(static_cast<CatalogueModel::NodeId>(id)).empty())
            add(report, Severity::Warning, static_cast<int>(id), "empty-entry",
                QStringLiteral("an empty or blank line makes an entry without text"));
}

// Each blank or tab is one level, and a line goes at most one level below the line before it;
// the first line is a top-level entry whatever its indentation.
TooDeep countLines(std::string_view text, std::size_t& lines) {
    TooDeep found;
    // It is 0 only before the first line. Lines indented by 0, 1 and 3 take it from 0 to 1 and
    // then to 2; the third line asks for level 3, which is more than 2, and is recorded with 2 as
    // the deepest level it could have had.
    std::size_t chain = 0; // the levels from the top down to the previous line's entry
    textlines::forEach(text, [&](std::string_view line) {
        ++lines;
        // Once a line is recorded, the walk goes on just to finish the count of lines, which the
        // caller needs to tell how many are lost.
        if (found.line) return true;
        const std::size_t blanks = line.find_first_not_of(" \t");
        // A line of nothing but blanks and tabs has no first character to find, so its whole
        // length is its level.
        const std::size_t level = blanks == std::string_view::npos ? line.size() : blanks;
        if (chain > 0 && level > chain) {
            // Only the indentation is searched, so a tab further along the line does not count.
            // The blanks are then what is left of the level.
            const auto tabs = static_cast<std::size_t>(
                std::count(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(level), '\t'));
            found = {static_cast<int>(lines), level - tabs, tabs, chain};
            return true;
        }
        // The next line may go one level below this one: after a line at level 1 the chain is 2,
        // however deep the lines before it went. The first line makes it 1 even when it is
        // indented.
        chain = chain == 0 ? 1 : std::min(level, chain) + 1;
        return true;
    });
    return found;
}

// Expects a recorded line, where at least one of the two counts is above zero. The level asked for
// is their sum: two blanks and one tab ask for level 3.
QString indentationText(const TooDeep& deep) {
    std::string parts;
    if (deep.blanks) parts = counted(deep.blanks, "blank", "blanks");
    if (deep.blanks && deep.tabs) parts += " and ";
    if (deep.tabs) parts += counted(deep.tabs, "tab", "tabs");
    return QStringLiteral("the line is indented by %1, and each blank or tab is one level: it "
                          "asks for level %2, but the deepest it may have after the line before "
                          "it is %3")
        .arg(QString::fromStdString(parts))
        .arg(deep.blanks + deep.tabs)
        .arg(deep.most);
}

void reportTooDeep(const ToolkitError& error, int line, std::size_t lines, const TooDeep& deep,
                   MediumReport& report) {
    // The loader decides where loading stops; countLines only explains it. Its details are added
    // when both name the same line, and left out when the loader stopped for something else or
    // elsewhere.
    const QString indentation =
        deep.line == line ? QStringLiteral(": ") + indentationText(deep) : QString();
    // Reads report.linesLost, so the caller has to set it first.
    add(report, Severity::Error, line, "indentation",
        errorBoxSays(error.message()) + indentation +
            QStringLiteral("; loading stops here, the catalogue loses %1 of %2, and tips.rtf and "
                           "start.inf are not read")
                .arg(QString::fromStdString(counted(report.linesLost, "line", "lines")))
                .arg(lines));
}

// The author's UTF-8 as the window's cp1252: lines that cannot be written are errors.
std::string fromAuthorsUtf8(std::string_view utf8, MediumReport& report) {
    Utf8Catalogue converted = catalogueFromUtf8(utf8);
    // One finding for each faulty line, listing its characters. A line that is not UTF-8 gets a
    // message of its own, without the list.
    for (const UnwritableLine& fault : converted.faults) {
        QStringList shown;
        for (const std::string& character : fault.characters)
            shown << QStringLiteral("\"%1\" (U+%2)")
                         .arg(QString::fromStdString(character))
                         .arg(
                             QString::number(QString::fromStdString(character).toUcs4().front(), 16)
                                 .toUpper()
                                 .rightJustified(4, u'0'));
        add(report, Severity::Error, fault.line, fault.notUtf8 ? "not-utf-8" : "no-cp1252",
            fault.notUtf8 ? QStringLiteral("is not UTF-8 (--source-utf8), so it cannot be "
                                           "converted for the window")
                          : QStringLiteral("%1 cannot be written in cp1252, the window's code "
                                           "page: the entry shows \"?\" in %2")
                                .arg(shown.join(QStringLiteral(", ")),
                                     shown.size() == 1 ? QStringLiteral("its place")
                                                       : QStringLiteral("their places")));
    }
    // The mark is left out of the comparison, so a file of plain ASCII gets no note, with or
    // without one. The note appears only when the conversion changed bytes.
    if (converted.text != utf8.substr(startsWithByteOrderMark(utf8) ? 3 : 0))
        add(report, Severity::Note, 0, "source-utf-8",
            QStringLiteral("read as UTF-8 (--source-utf8) and checked as its cp1252 conversion; "
                           "the window reads tree.dat as cp1252, so the medium needs the "
                           "converted file, which start-check --fix-encoding writes"));
    // Returning a member of a local would copy it, so the move is written out.
    return std::move(converted.text);
}

} // namespace

// Reads, converts when asked, checks the raw text, loads it, and then checks the loaded entries.
// Faults in the text are recorded without stopping the load; only a ToolkitError from reading or
// loading makes the result false.
bool checkCatalogue(CatalogueModel& catalogue, MediumReport& report, bool sourceUtf8) {
    std::string text;
    try {
        text = filestream::readAll("tree.dat", CatalogueFileLimit);
    } catch (const ToolkitError& error) {
        add(report, Severity::Error, 0, "unreadable",
            errorBoxSays(error.message()) +
                QStringLiteral(": the catalogue stays empty; tips.rtf and start.inf are not read"));
        return false;
    }
    // After a conversion the text is cp1252, so the checks for a byte-order mark and for text
    // saved as UTF-8 apply only to a file taken as it is.
    if (sourceUtf8)
        text = fromAuthorsUtf8(text, report);
    else
        checkByteOrderMark(text, report);
    checkNul(text, report);
    if (!sourceUtf8) checkEncoding(text, Group::Catalogue, "tree.dat", report);
    std::size_t lines = 0;
    // Has to come before the load, which takes the text over. The result holds plain numbers and
    // no view into the text, so it stays valid afterwards.
    const TooDeep deep = countLines(text, lines);
    bool whole = true;
    try {
        loadCatalogueText(std::move(text), catalogue);
    } catch (const ToolkitError& error) {
        // Every line before the bad one became an entry, so the bad one is the next line.
        const std::size_t loaded = catalogue.entryCount();
        report.linesLost = lines - loaded;
        reportTooDeep(error, static_cast<int>(loaded + 1), lines, deep, report);
        whole = false;
    }
    // Set after a failed load as well, when it counts the entries that were loaded before the bad
    // line.
    report.entries = catalogue.entryCount();
    checkEmptyEntries(catalogue, report);
    return whole;
}

} // namespace check
