// A template entry's texts: views into the catalogue, its files made from the shared paths.
#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "check/medium_report.h"

namespace check {
namespace {

// GetPreviewFile's part of the name: all but its last four characters.
std::string_view previewStem(std::string_view name) {
    return name.substr(0, name.size() - std::min<std::size_t>(name.size(), 4));
}

// Whether `made` is the parts one after another, without joining them.
bool madeFrom(std::string_view made, std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) {
        if (!made.starts_with(part)) return false;
        made.remove_prefix(part.size());
    }
    return made.empty();
}

} // namespace

void TemplateEntry::keepTexts(std::string_view text, const std::string& name,
                              const std::string& file, const std::string& previewFile,
                              const EntryPaths& paths) {
    m_text = text;
    m_paths = &paths;
    const std::size_t open = text.find('[');
    const bool nameInText =
        name.empty() || (open != std::string_view::npos && text.substr(open + 1).starts_with(name));
    if (nameInText) {
        m_nameAt = name.empty() ? 0 : static_cast<std::uint32_t>(open + 1);
        m_nameSize = static_cast<std::uint32_t>(name.size());
    }
    // Each entry is checked against the texts it will give back; any other is kept whole.
    if (!nameInText || !madeFrom(file, {paths.templatePrefix, this->name()}) ||
        !madeFrom(previewFile, {paths.previewPrefix, previewStem(this->name()), ".png"}))
        m_whole = std::make_shared<const Whole>(Whole{name, file, previewFile});
}

std::string_view TemplateEntry::name() const {
    if (m_whole) return m_whole->name;
    return m_text.substr(m_nameAt, m_nameSize);
}

std::string TemplateEntry::file() const {
    if (m_whole) return m_whole->file;
    std::string made = m_paths->templatePrefix;
    made += name();
    return made;
}

std::string TemplateEntry::previewFile() const {
    if (m_whole) return m_whole->previewFile;
    std::string made = m_paths->previewPrefix;
    made += previewStem(name());
    made += ".png";
    return made;
}

} // namespace check
