// Counts over a medium report.
#include "check/medium_report.h"

#include <algorithm>

namespace check {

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

std::size_t MediumReport::cutPreviews() const {
    return static_cast<std::size_t>(std::count_if(
        templates.begin(), templates.end(), [](const TemplateEntry& t) { return t.previewCut; }));
}

void TemplateEntry::keepTexts(std::string_view text, std::string_view name, std::string_view file,
                              std::string_view previewFile) {
    m_texts.reserve(text.size() + name.size() + file.size() + previewFile.size());
    m_texts.assign(text);
    m_starts[0] = static_cast<std::uint32_t>(m_texts.size());
    m_texts.append(name);
    m_starts[1] = static_cast<std::uint32_t>(m_texts.size());
    m_texts.append(file);
    m_starts[2] = static_cast<std::uint32_t>(m_texts.size());
    m_texts.append(previewFile);
}

std::string_view TemplateEntry::part(std::size_t index) const {
    const std::size_t begin = index == 0 ? 0 : m_starts[index - 1];
    const std::size_t end = index == 3 ? m_texts.size() : m_starts[index];
    return std::string_view(m_texts).substr(begin, end - begin);
}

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
