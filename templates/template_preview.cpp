// The preview action: the selected template's picture drawn into the landscape or portrait frame.
#include "templates/template_preview.h"

#include <QLabel>
#include <QPixmap>

#include "platform/desktop_seam.h"
#include "platform/host_path.h"
#include "platform/message_beep.h"
#include "templates/preview_bitmap.h"
#include "templates/preview_drawing.h"
#include "templates/preview_frame.h"
#include "templates/template_reference.h"

namespace {

/// The hourglass for as long as it lives.
class WaitCursor {
public:
    WaitCursor() { desktop::seam().setWaitCursor(true); }
    ~WaitCursor() { desktop::seam().setWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The picture's size in logical pixels: at a device pixel ratio above 1 it holds more pixels.
void fitToPicture(QLabel& image) {
    const QPixmap picture = image.pixmap();
    if (!picture.isNull()) image.resize(picture.deviceIndependentSize().toSize());
}

} // namespace

void ShowTemplatePreview(std::optional<std::string_view> entryText, QLabel& ImageVorschau) {
    ImageVorschau.hide();
    if (!entryText) return;
    const auto name = GetTemplateName(*entryText);
    if (!name) return;
    const std::string preview = GetPreviewFile(*name);
    if (!hostpath::fileExists(*name)) MessageBeep(MB_ICONEXCLAMATION);
    if (!hostpath::fileExists(preview)) return;

    const WaitCursor hourglass;
    // The window's screen decides: a preview drawn at its device pixels stays sharp there.
    const qreal ratio = ImageVorschau.devicePixelRatioF();
    const QImage bitmap = decodePreview(preview, previewSideAt(ratio));
    if (bitmap.isNull()) return;
    ImageVorschau.show();
    fitToPicture(ImageVorschau);
    const PreviewFrame* frame = previewFrameFor(logicalPreviewSize(bitmap.size()));
    if (!frame) return;
    ImageVorschau.move(frame->place);
    ImageVorschau.setPixmap(QPixmap::fromImage(framedPreview(bitmap, *frame, ratio)));
    fitToPicture(ImageVorschau);
}
