// Which renderer makes a template's preview, by its file name's extension.
#pragma once

#include <string>

namespace make {

enum class PreviewKind { Office, Pdf, Picture, Svg, None };

/// The extension of the host path `path` in lower case, without its dot; empty without one.
std::string extensionOf(const std::string& path);

/// The renderer for a file with the (lower-case) extension `extension`.
PreviewKind previewKindOf(const std::string& extension);

} // namespace make
