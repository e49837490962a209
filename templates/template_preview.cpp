// The preview action: the selected template's picture drawn into the landscape or portrait frame.
#include "templates/template_preview.h"

#include <QLabel>
#include <QPixmap>

#include "platform/desktop_seam.h"
#include "platform/host_path.h"
#include "platform/message_beep.h"
#include "templates/preview_bitmap.h"
#include "templates/preview_frame.h"
#include "templates/template_reference.h"
#include "toolkit/bitmap_copy.h"
#include "toolkit/bitmap_file.h"

namespace {

/// The hourglass for as long as it lives.
class WaitCursor {
public:
    WaitCursor() { desktop::seam().setWaitCursor(true); }
    ~WaitCursor() { desktop::seam().setWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

void fitToPicture(QLabel& image) {
    const QPixmap picture = image.pixmap();
    if (!picture.isNull()) image.resize(picture.size());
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
    const QImage bitmap = decodePreview(preview);
    if (bitmap.isNull()) return;
    ImageVorschau.show();
    fitToPicture(ImageVorschau);
    const PreviewFrame* frame = previewFrameFor(bitmap.size());
    if (!frame) return;
    ImageVorschau.move(frame->place);
    QImage picture = loadBitmapFile(frame->file);
    copyBitmapRect(bitmap, picture, frame->copied);
    ImageVorschau.setPixmap(QPixmap::fromImage(std::move(picture)));
    fitToPicture(ImageVorschau);
}
