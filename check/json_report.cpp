// The report as JSON through Qt's JSON classes.
#include "check/json_report.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "check/verdict.h"
#include "toolkit/ansi_text.h"

namespace check {
namespace {

// Builds one Qt JSON object from a finished MediumReport and writes it to a stream as indented
// text. writeJsonReport assembles the root from helpers that each turn one part of the report into
// an object or array. Text held as cp1252 passes through display() first, because JSON strings are
// Unicode; the medium folder and a finding's file and kind are read as UTF-8 instead.
QString display(std::string_view cp1252) {
    return ansi::toDisplay(cp1252);
}

QJsonObject counts(const MediumReport& r) {
    // QJsonValue has no constructor for std::size_t, and the conversion would be ambiguous among
    // its number types.
    const auto n = [](std::size_t v) { return static_cast<qint64>(v); };
    return {{"errors", n(r.count(Severity::Error))},
            {"warnings", n(r.count(Severity::Warning))},
            {"notes", n(r.count(Severity::Note))},
            {"entries", n(r.entries)},
            {"headings", n(r.headings)},
            {"templates", n(r.templates.size())},
            {"linesLost", n(r.linesLost)},
            {"fromFile", n(r.count(Source::File))},
            {"fromArchive", n(r.count(Source::Archive))},
            {"nowhere", n(r.count(Source::Nowhere))},
            {"beeps", n(r.beeps())},
            {"landscape", n(r.count(PreviewShape::Landscape))},
            {"portrait", n(r.count(PreviewShape::Portrait))},
            {"square", n(r.count(PreviewShape::Square))},
            {"previewMissing", n(r.count(PreviewShape::Missing))},
            {"previewUndecodable", n(r.count(PreviewShape::Undecodable))},
            {"previewCut", n(r.cutPreviews())}};
}

// The applied key needs both flags: options that were read but not reached give read true and
// applied false. The doubleClick key is the inverse of the stored flag, so doubleClickOff set
// gives false.
QJsonObject options(const MediumReport& r) {
    return {{"read", r.options.read},
            {"applied", r.optionsReached && r.options.read},
            {"title", display(r.options.title)},
            {"templatePath", display(r.options.templatePath)},
            {"fullexpand", r.options.fullExpand},
            {"doubleClick", !r.options.doubleClickOff}};
}

QJsonArray findings(const MediumReport& r) {
    QJsonArray list;
    // The iterator returns each Finding by value, its message made at this moment; the const
    // reference keeps that temporary alive for the loop body.
    for (const Finding& f : r.findings)
        list.append(QJsonObject{{"severity", severityName(f.severity)},
                                {"group", groupName(f.group)},
                                {"file", QString::fromStdString(f.file)},
                                {"line", f.line},
                                {"kind", QString::fromStdString(f.kind)},
                                {"message", f.message}});
    return list;
}

// Lists every template entry in the report's own order, with or without findings.
QJsonArray templates(const MediumReport& r) {
    QJsonArray list;
    for (const TemplateEntry& t : r.templates)
        list.append(QJsonObject{{"line", t.line},
                                {"text", display(t.text())},
                                {"name", display(t.name())},
                                {"file", display(t.file())},
                                {"from", sourceName(t.source)},
                                {"beep", t.beeps},
                                {"previewFile", display(t.previewFile())},
                                {"preview", shapeName(t.preview)},
                                {"previewWidth", t.previewSize.width()},
                                {"previewHeight", t.previewSize.height()},
                                {"previewCut", t.previewCut}});
    return list;
}

const char* tipsName(TipsFormat tips) {
    switch (tips) {
    case TipsFormat::Unread:
        return "unread";
    case TipsFormat::Rtf:
        return "rtf";
    case TipsFormat::Plain:
        return "plain";
    }
    return "";
}

} // namespace

void writeJsonReport(const MediumReport& report, std::ostream& out) {
    // QJsonObject keeps its keys sorted, so the output begins with counts, whatever the order
    // here.
    const QJsonObject root{{"mediumFolder", QString::fromStdString(report.mediumFolder)},
                           {"programFolder", display(report.programFolder)},
                           {"verdict", verdictName(report)},
                           {"counts", counts(report)},
                           {"options", options(report)},
                           {"tips", tipsName(report.tips)},
                           {"findings", findings(report)},
                           {"templates", templates(report)}};
    // The whole text is built in memory before any of it is written. The indented form already
    // ends with a line break.
    out << QJsonDocument(root).toJson(QJsonDocument::Indented).toStdString();
}

} // namespace check
