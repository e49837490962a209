// A decoded preview drawn into its frame at the screen's device pixel ratio.
#pragma once

#include <QImage>
#include <QSize>

#include "templates/preview_frame.h"

/// The longest side, in pixels, the library is asked to fit the preview into: 300 at ratio 1,
/// the same 300 logical pixels in device pixels at a higher ratio.
int previewSideAt(qreal ratio);

/// The size a decoded preview takes in logical pixels: its size fitted into 300 × 300 as the
/// library fits it, so a picture decoded for a higher ratio keeps the size it has at ratio 1.
QSize logicalPreviewSize(QSize decoded);

/// `frame`'s picture with `bitmap` copied into the top-left of its copy rectangle, in device
/// pixels at `ratio` and marked with it: the frame picture is scaled to device pixels, and the
/// bitmap is copied pixel for pixel where it has the pixels for the device size, else enlarged
/// to its logical size first. At ratio 1 this is the frame with the plain copy. Throws
/// ToolkitError when the frame picture cannot be loaded.
QImage framedPreview(const QImage& bitmap, const PreviewFrame& frame, qreal ratio);
