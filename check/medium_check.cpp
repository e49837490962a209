// The start-up sequence's order: catalogue, tips, options; then every template entry.
#include "check/medium_check.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <numeric>

#include "catalogue/catalogue_model.h"
#include "check/catalogue_check.h"
#include "check/options_check.h"
#include "check/report_words.h"
#include "check/shown_path.h"
#include "check/stick_names.h"
#include "check/template_check.h"
#include "check/tips_check.h"
#include "platform/host_path.h"
#include "platform/listing_cache.h"
#include "toolkit/ansi_text.h"
#include "toolkit/messages.h"

namespace check {
namespace {

void add(MediumReport& report, Severity severity, Group group, const char* file, const char* kind,
         const QString& message) {
    report.findings.push_back({severity, group, file, 0, kind, message});
}

void checkTemplateFolder(const std::string& templatePath, MediumReport& report) {
    if (templatePath.empty()) return;
    const auto host = hostpath::resolve(templatePath);
    if (host && QFileInfo(QString::fromStdString(*host)).isDir()) return;
    add(report, Severity::Warning, Group::Options, "start.inf", "template-folder-missing",
        QStringLiteral("TemplatePath %1 names no folder: templates can only come from the "
                       "archive")
            .arg(shownPath(templatePath)));
}

// The window's order: a failure in one step ends the start-up sequence there.
void followStartUp(bool catalogueWhole, bool tipsLoaded, bool optionsRead, MediumReport& report) {
    report.optionsReached = catalogueWhole && tipsLoaded;
    if (report.optionsReached && optionsRead && report.entries == 0)
        add(report, Severity::Error, Group::Catalogue, "tree.dat", "empty",
            errorBoxSays(QString::fromUtf8(messages::InvalidIndex)) +
                QStringLiteral(": the catalogue has no entries"));
    if (!report.optionsReached && optionsRead)
        add(report, Severity::Note, Group::Options, "start.inf", "not-applied",
            QStringLiteral("start-up stops before start.inf, so none of its options take "
                           "effect; TemplatePath stays empty for the checks below"));
}

// Findings in report order: by group, then by line, each group keeping the order found. A
// large catalogue has millions; they are put in place by their positions, without a second
// array of them.
void sortFindings(std::vector<Finding>& findings) {
    std::vector<std::uint32_t> order(findings.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        const Finding& x = findings[a];
        const Finding& y = findings[b];
        return x.group != y.group ? x.group < y.group : x.line < y.line;
    });
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (order[start] == start) continue;
        Finding held = std::move(findings[start]);
        std::size_t at = start;
        while (order[at] != start) {
            const std::size_t from = order[at];
            findings[at] = std::move(findings[from]);
            order[at] = static_cast<std::uint32_t>(at);
            at = from;
        }
        findings[at] = std::move(held);
        order[at] = static_cast<std::uint32_t>(at);
    }
}

} // namespace

MediumReport checkMedium(bool readEntries, bool sourceUtf8) {
    MediumReport report;
    report.mediumFolder = QDir::currentPath().toStdString();
    report.programFolder = hostpath::programFolder();
    // The template entries' texts stay in the catalogue's store while the report lives.
    const auto catalogue = std::make_shared<CatalogueModel>();
    report.catalogue = catalogue;
    QTextDocument tips;
    // Each file is checked even where start-up would not read it, so every fault shows at once.
    const bool catalogueWhole = checkCatalogue(*catalogue, report, sourceUtf8);
    const bool tipsLoaded = checkTips(tips, report);
    const bool optionsRead = checkOptions(report);
    followStartUp(catalogueWhole, tipsLoaded, optionsRead, report);

    const std::string templatePath =
        report.optionsReached ? report.options.templatePath : std::string();
    checkTemplateFolder(templatePath, report);
    {
        // The medium holds still while it is checked: each folder is read once.
        const hostpath::ListingCache listings;
        checkTemplates(*catalogue, templatePath, readEntries, report);
    }
    checkStickNames(report);

    sortFindings(report.findings.others());
    return report;
}

} // namespace check
