// The preview action: the selected template's picture drawn into the landscape or portrait frame.
#include "templates/template_preview.h"

#include <QLabel>
#include <QPixmap>
#include <cmath>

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

/// Hides the preview when it goes out of scope without having been shown: a preview that
/// follows another one stays on the screen meanwhile, and only its own area is painted anew.
class HiddenUnlessShown {
public:
    explicit HiddenUnlessShown(QLabel& image) : m_image(image) {}
    ~HiddenUnlessShown() {
        if (!m_shown) m_image.hide();
    }
    HiddenUnlessShown(const HiddenUnlessShown&) = delete;
    HiddenUnlessShown& operator=(const HiddenUnlessShown&) = delete;
    void show() {
        m_shown = true;
        m_image.show();
    }

private:
    QLabel& m_image;
    bool m_shown = false;
};

// Screens report ratios such as 1.2499999 or 2.0000001: a hair's difference is no pixel.
constexpr qreal kRatioSlack = 0.001;

// The picture's size in logical pixels: at a device pixel ratio above 1 it holds more pixels,
// at least as many as its logical size asks. At a whole ratio its device pixels cover the label
// exactly, so the background beneath need not be painted first; at a fractional one the label
// may start or end inside a device pixel.
void fitToPicture(QLabel& image) {
    const QPixmap picture = image.pixmap();
    if (picture.isNull()) return;
    const QSizeF logical = picture.deviceIndependentSize();
    image.resize(static_cast<int>(logical.width() + kRatioSlack),
                 static_cast<int>(logical.height() + kRatioSlack));
    const qreal ratio = picture.devicePixelRatio();
    image.setAttribute(Qt::WA_OpaquePaintEvent, std::abs(ratio - std::round(ratio)) < kRatioSlack);
}

} // namespace

void ShowTemplatePreview(std::optional<std::string_view> entryText, QLabel& ImageVorschau) {
    HiddenUnlessShown preview(ImageVorschau);
    if (!entryText) return;
    const auto name = GetTemplateName(*entryText);
    if (!name) return;
    const std::string previewFile = GetPreviewFile(*name);
    if (!hostpath::fileExists(*name)) MessageBeep(MB_ICONEXCLAMATION);
    if (!hostpath::fileExists(previewFile)) return;

    const WaitCursor hourglass;
    // The window's screen decides: a preview drawn at its device pixels stays sharp there.
    const qreal ratio = ImageVorschau.devicePixelRatioF();
    const QImage bitmap = decodePreview(previewFile, previewSideAt(ratio));
    if (bitmap.isNull()) return;
    preview.show();
    fitToPicture(ImageVorschau);
    const PreviewFrame* frame = previewFrameFor(logicalPreviewSize(bitmap.size()));
    if (!frame) return;
    ImageVorschau.move(frame->place);
    ImageVorschau.setPixmap(QPixmap::fromImage(framedPreview(bitmap, *frame, ratio)));
    fitToPicture(ImageVorschau);
}
