// A medium made from a folder of templates, or brought up to date with it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "check/make/make_tools.h"

namespace make {

struct MakeOptions {
    std::string source;                    ///< host path of the folder of templates
    std::string medium;                    ///< host path of the medium folder, made when missing
    std::vector<std::string> archiveGlobs; ///< file names matching one go into vorlagen.dat
    std::optional<std::string> title;      ///< UTF-8; default: SOURCE's folder name
    std::optional<std::string> tipsFile;   ///< host path; default: a short text of our own
    bool fullExpand = false;
    bool noDoubleClick = false;
    int jobs = 1;
};

struct MakeOutcome {
    std::string medium;                   ///< absolute host path
    std::size_t templates = 0;            ///< in the catalogue
    std::size_t written = 0;              ///< files written (previews included)
    std::size_t removed = 0;              ///< files of templates SOURCE no longer has
    std::vector<PreviewFailure> failures; ///< previews that could not be made
};

struct Reporter {
    std::function<void(const std::string&)> note; ///< one line for the author
    PreviewProgress progress;
};

/// Makes MEDIUM from SOURCE: the templates copied (or put into vorlagen.dat), tree.dat,
/// start.inf, tips.rtf, the frames where missing, and a preview of each template in shots/;
/// with the manifest of an earlier run only what changed. Everything is checked first: a
/// MakeError thrown before anything is written leaves MEDIUM as it was. A file in MEDIUM that
/// start-make did not write, or that changed since, is never overwritten or removed.
MakeOutcome makeMedium(const MakeOptions& options, const Tools& tools, const Reporter& reporter);

} // namespace make
