// The tips the author gives, as the RTF the window reads from tips.rtf.
#pragma once

#include <chrono>
#include <string>

namespace make {

/// The bytes for tips.rtf from the author's file (a host path): RTF as it is; Markdown, ODT,
/// DOCX or HTML converted (pandoc, LibreOffice). The result is read back with the window's RTF
/// reader and must show text. Throws MakeError naming the file and what went wrong.
std::string tipsRtf(const std::string& hostPath);

/// The same, with a converter that runs longer than `limit` killed (with every program it
/// started) and named in the error.
std::string tipsRtf(const std::string& hostPath, std::chrono::milliseconds limit);

} // namespace make
