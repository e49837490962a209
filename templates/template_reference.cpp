// Template names, template files and preview pictures from catalogue entries.
#include "templates/template_reference.h"

#include "platform/host_path.h"
#include "toolkit/ansi_text.h"

std::string TemplatePath;

// Positions count from 1, and 0 means not found. For "Brief [a.doc]" the brackets stand at 7 and
// 13, so 13 - 7 - 1 = 5 characters are copied from position 8: "a.doc".
std::optional<std::string> GetTemplateName(std::string_view entryText) {
    const long long open = ansi::pos('[', entryText);
    const long long close = ansi::pos(']', entryText);
    if (open == 0 && close == 0) return std::nullopt;
    return ansi::copy(entryText, open + 1, close - open - 1);
}

std::string GetTemplateFile(const std::string& TemplateName) {
    return templateFileIn(TemplatePath, TemplateName);
}

std::string templateFileIn(const std::string& folder, const std::string& TemplateName) {
    if (folder.empty()) return TemplateName;
    return folder + "\\" + TemplateName;
}

std::string GetPreviewFile(const std::string& TemplateName) {
    // Signed, because an unsigned size would wrap to a huge count for names under four characters.
    // "Brief.doc" has 9 characters, keeps 5 and gives "shots\Brief.png".
    const auto kept = static_cast<long long>(TemplateName.size()) - 4;
    return hostpath::programFolder() + "shots\\" + ansi::copy(TemplateName, 1, kept) + ".png";
}
