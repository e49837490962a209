// Previews rendered from each template's first page, framed as the window shows them.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace make {

/// One preview to make: the template (a host path) and the PNG to write (a host path).
struct PreviewJob {
    std::string source;
    std::string target;
};

/// A template whose preview could not be made, and why, in words for the author.
struct PreviewFailure {
    std::string source;
    std::string reason;
};

/// Called after each preview is made or has failed, on the calling thread.
using PreviewProgress = std::function<void(std::size_t done, std::size_t total)>;

/// Renders each job's first page into its target: 600 x 420 for a landscape page, 420 x 600
/// for a portrait one (twice the frame's preview rectangle), the page scaled to fit on white.
/// Office documents go through one LibreOffice process for all of them, PDF through poppler,
/// PNG, JPEG and SVG through Qt; up to `parallel` pages are rendered at once. Each target is
/// written under a temporary name and renamed. The jobs that failed are returned; the rest are
/// made whatever happens to those.
std::vector<PreviewFailure> renderPreviews(const std::vector<PreviewJob>& jobs, int parallel,
                                           const PreviewProgress& progress);

} // namespace make
