// Counts over a medium report.
#include "check/medium_report.h"

#include <algorithm>

namespace check {

// Sums up a report and gives its enum values fixed names. The severity count is left to the
// finding list; the others walk the template entries afresh at each call, so they follow later
// changes to the report and take time in proportion to the number of entries.
std::size_t MediumReport::count(Severity severity) const {
    return findings.count(severity);
}

std::size_t MediumReport::count(Source source) const {
    return static_cast<std::size_t>(
        std::count_if(templates.begin(), templates.end(),
                      [&](const TemplateEntry& t) { return t.source == source; }));
}

std::size_t MediumReport::count(PreviewShape shape) const {
    return static_cast<std::size_t>(
        std::count_if(templates.begin(), templates.end(),
                      [&](const TemplateEntry& t) { return t.preview == shape; }));
}

std::size_t MediumReport::beeps() const {
    return static_cast<std::size_t>(std::count_if(templates.begin(), templates.end(),
                                                  [](const TemplateEntry& t) { return t.beeps; }));
}

// Independent of the shape: a cut landscape preview counts here and in
// count(PreviewShape::Landscape).
std::size_t MediumReport::cutPreviews() const {
    return static_cast<std::size_t>(std::count_if(
        templates.begin(), templates.end(), [](const TemplateEntry& t) { return t.previewCut; }));
}

// The switch has no default, so a compiler that warns about unhandled enum values can point at a
// newly added one. The empty string is reached only by a value outside the named ones.
const char* sourceName(Source source) {
    switch (source) {
    case Source::File:
        return "file";
    case Source::Archive:
        return "archive";
    case Source::Nowhere:
        return "nowhere";
    }
    return "";
}

const char* shapeName(PreviewShape shape) {
    switch (shape) {
    case PreviewShape::Missing:
        return "missing";
    case PreviewShape::Undecodable:
        return "undecodable";
    case PreviewShape::Landscape:
        return "landscape";
    case PreviewShape::Portrait:
        return "portrait";
    case PreviewShape::Square:
        return "square";
    }
    return "";
}

} // namespace check
