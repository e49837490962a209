// Decoding previews through the preview's own decoder; frames through its BMP reader.
#include "check/preview_check.h"

#include <sys/stat.h>

#include "platform/host_path.h"
#include "templates/preview_bitmap.h"
#include "templates/preview_drawing.h"
#include "templates/preview_frame.h"
#include "toolkit/bitmap_file.h"
#include "toolkit/error_box.h"
#include "toolkit/toolkit_error.h"

namespace check {
namespace {

// Works out what a preview picture would show and how much of a frame it can fill. A decoded
// picture's size alone decides its shape, through the frame that previewFrameFor picks for it. The
// decoder keeps each result under the resolved path, failures included. frameArea joins a shape
// with the frame sizes that readFrame found earlier.
PreviewShape shapeOf(QSize size) {
    const PreviewFrame* frame = previewFrameFor(size);
    if (!frame) return PreviewShape::Square;
    return frame == &landscapeFrame() ? PreviewShape::Landscape : PreviewShape::Portrait;
}

} // namespace

FrameState readFrame(const char* file) {
    FrameState frame{file, std::nullopt, {}};
    try {
        frame.size = loadBitmapFile(file).size();
    } catch (const ToolkitError& error) {
        frame.error = error.message();
    }
    return frame;
}

PreviewDecoder::PreviewDecoder() {
    const auto shots = hostpath::resolve(hostpath::programFolder() + "shots");
    struct stat st {};
    // Tested once here: without a shots folder, decode answers Missing from then on and leaves the
    // caller's size untouched.
    m_noShots = !shots || ::stat(shots->c_str(), &st) != 0 || !S_ISDIR(st.st_mode);
}

PreviewShape PreviewDecoder::decode(const std::string& previewFile, QSize& size) {
    // Every preview lies in shots: without that folder none exists, and none need be looked for.
    if (m_noShots || !hostpath::fileExists(previewFile)) return PreviewShape::Missing;
    // Two spellings that resolve to the same host file share one key and so one decode.
    const std::string key = hostpath::resolve(previewFile).value_or(previewFile);
    auto known = m_decoded.find(key);
    if (known == m_decoded.end()) {
        // As the window decodes it at device pixel ratio 1.
        const QImage bitmap = decodePreview(previewFile, previewSideAt(1));
        const Decoded decoded = bitmap.isNull() ? Decoded{PreviewShape::Undecodable, {}}
                                                : Decoded{shapeOf(bitmap.size()), bitmap.size()};
        known = m_decoded.emplace(key, decoded).first;
    }
    size = known->second.size;
    return known->second.shape;
}

QSize frameArea(PreviewShape shape, const FrameState& landscape, const FrameState& portrait) {
    if (shape != PreviewShape::Landscape && shape != PreviewShape::Portrait) return {};
    const bool wide = shape == PreviewShape::Landscape;
    // Width and height are limited separately: a copy rectangle of 300 x 200 and a frame picture
    // of 280 x 210 give 280 x 200. A frame that could not be loaded leaves the rectangle whole.
    const QSize copied = (wide ? landscapeFrame() : portraitFrame()).copied.size();
    const auto& frame = wide ? landscape.size : portrait.size;
    return frame ? copied.boundedTo(*frame) : copied;
}

} // namespace check
