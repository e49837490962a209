// Loading tree.dat through the window's loader; entry k of the load is line k of the file.
#include "check/catalogue_check.h"

#include <string>

#include "catalogue/catalogue_model.h"
#include "check/encoding_check.h"
#include "check/medium_report.h"
#include "check/report_words.h"
#include "check/text_faults.h"
#include "startup/file_limits.h"
#include "startup/load_catalogue.h"
#include "toolkit/file_stream.h"
#include "toolkit/text_lines.h"
#include "toolkit/toolkit_error.h"

namespace check {
namespace {

void add(MediumReport& report, Severity severity, int line, const char* kind,
         const QString& message) {
    report.findings.push_back({severity, Group::Catalogue, "tree.dat", line, kind, message});
}

void checkText(std::string_view text, MediumReport& report) {
    if (startsWithByteOrderMark(text))
        add(report, Severity::Warning, 1, "byte-order-mark",
            QStringLiteral("starts with a UTF-8 byte-order mark: its three bytes become the first "
                           "characters of the first entry's text"));
    if (const int line = lineOfFirstNul(text))
        add(report, Severity::Warning, line, "nul",
            QStringLiteral("a NUL byte ends the catalogue here: the rest of the file is not read"));
}

void checkEmptyEntries(const CatalogueModel& catalogue, MediumReport& report) {
    for (std::size_t id = 1; id <= catalogue.entryCount(); ++id)
        if (catalogue.textOf(static_cast<CatalogueModel::NodeId>(id)).empty())
            add(report, Severity::Warning, static_cast<int>(id), "empty-entry",
                QStringLiteral("an empty or blank line makes an entry without text"));
}

} // namespace

bool checkCatalogue(CatalogueModel& catalogue, MediumReport& report) {
    std::string text;
    try {
        text = filestream::readAll("tree.dat", CatalogueFileLimit);
    } catch (const ToolkitError& error) {
        add(report, Severity::Error, 0, "unreadable",
            errorBoxSays(error.message()) +
                QStringLiteral(": the catalogue stays empty; tips.rtf and start.inf are not read"));
        return false;
    }
    checkText(text, report);
    checkEncoding(text, Group::Catalogue, "tree.dat", report);
    std::size_t lines = 0;
    textlines::forEach(text, [&lines](std::string_view) { return ++lines > 0; });
    bool whole = true;
    try {
        loadCatalogueText(std::move(text), catalogue);
    } catch (const ToolkitError& error) {
        // Every line before the bad one became an entry, so the bad one is the next line.
        const std::size_t loaded = catalogue.entryCount();
        report.linesLost = lines - loaded;
        add(report, Severity::Error, static_cast<int>(loaded + 1), "indentation",
            errorBoxSays(error.message()) +
                QStringLiteral(": loading stops here, the catalogue loses %1 of %2, and "
                               "tips.rtf and start.inf are not read")
                    .arg(QString::fromStdString(counted(report.linesLost, "line", "lines")))
                    .arg(lines));
        whole = false;
    }
    report.entries = catalogue.entryCount();
    checkEmptyEntries(catalogue, report);
    return whole;
}

} // namespace check
