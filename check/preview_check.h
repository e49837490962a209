// Previews and frames as the preview action decodes and draws them.
#pragma once

#include <QSize>
#include <QString>
#include <optional>
#include <string>
#include <unordered_map>

#include "check/medium_report.h"

namespace check {

/// A frame picture as the preview loads it: its size, or the toolkit message of its failure.
struct FrameState {
    const char* file;
    std::optional<QSize> size;
    QString error;
};

/// Loads the frame picture `file` from the current folder with the preview's BMP reader.
FrameState readFrame(const char* file);

/// The preview pictures of a check, each decoded once however many entries share it.
class PreviewDecoder {
public:
    PreviewDecoder();

    /// The shape and decoded size of the preview at `previewFile` (a program path), exactly
    /// as From_PNGReadImage(…, 1, 300) hands it to the preview; Missing when no file is there.
    PreviewShape decode(const std::string& previewFile, QSize& size);

private:
    struct Decoded {
        PreviewShape shape;
        QSize size;
    };
    std::unordered_map<std::string, Decoded> m_decoded;
    bool m_noShots = false;
};

/// The part of its frame that a preview of `shape` is drawn into: the copy rectangle, limited
/// to the frame picture when that is smaller. Empty for a shape that no frame takes.
QSize frameArea(PreviewShape shape, const FrameState& landscape, const FrameState& portrait);

} // namespace check
