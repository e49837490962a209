// The landscape and portrait frames and the rule that picks one.
#include "templates/preview_frame.h"

namespace {

const PreviewFrame kLandscape{{480, 280}, "quer.bmp", {0, 0, 300, 210}};
const PreviewFrame kPortrait{{570, 280}, "hoch.bmp", {0, 0, 210, 300}};

} // namespace

const PreviewFrame* previewFrameFor(QSize size) {
    if (size.width() > size.height()) return &kLandscape;
    if (size.height() > size.width()) return &kPortrait;
    return nullptr;
}

const PreviewFrame& landscapeFrame() {
    return kLandscape;
}

const PreviewFrame& portraitFrame() {
    return kPortrait;
}
