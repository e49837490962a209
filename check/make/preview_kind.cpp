// The template kinds start-make renders: what LibreOffice opens, PDF, and Qt's pictures.
#include "check/make/preview_kind.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace make {

namespace {

constexpr std::array<std::string_view, 31> kOffice = {
    "odt", "ott",  "ods",  "ots",  "odp", "otp", "odg",  "fodt", "fods", "fodp", "doc",
    "dot", "docx", "dotx", "docm", "xls", "xlt", "xlsx", "xltx", "xlsm", "ppt",  "pot",
    "pps", "pptx", "potx", "ppsx", "rtf", "txt", "csv",  "htm",  "html"};

} // namespace

std::string extensionOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string extension = path.substr(dot + 1);
    // ASCII letters only, as every rule of the program folds case.
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

PreviewKind previewKindOf(const std::string& extension) {
    if (std::find(kOffice.begin(), kOffice.end(), extension) != kOffice.end())
        return PreviewKind::Office;
    if (extension == "pdf") return PreviewKind::Pdf;
    if (extension == "png" || extension == "jpg" || extension == "jpeg")
        return PreviewKind::Picture;
    if (extension == "svg") return PreviewKind::Svg;
    return PreviewKind::None;
}

} // namespace make
