// Device sizes of the preview, its frame and its copy rectangle, and the drawing between them.
#include "templates/preview_drawing.h"

#include <QtMath>
#include <algorithm>

#include "toolkit/bitmap_copy.h"
#include "toolkit/bitmap_file.h"

namespace {

constexpr int kLargestSide = 300;

// Screens report ratios such as 1.2499999 or 2.0000001; a hair's difference adds no pixel.
constexpr qreal kRatioSlack = 0.001;

// Rounded up, so that the device pixels cover at least the logical size.
int deviceSide(int logical, qreal ratio) {
    return qCeil(logical * ratio - kRatioSlack);
}

QSize deviceSize(QSize logical, qreal ratio) {
    return {deviceSide(logical.width(), ratio), deviceSide(logical.height(), ratio)};
}

// A frame is a 1x picture: at a higher ratio it grows as the window drew it before, pixel by
// pixel, rather than blurred.
QImage deviceFrame(const PreviewFrame& frame, qreal ratio) {
    const QImage picture = loadBitmapFile(frame.file);
    if (ratio == 1) return picture;
    return picture.scaled(deviceSize(picture.size(), ratio), Qt::IgnoreAspectRatio,
                          Qt::FastTransformation);
}

// A picture smaller than the side asked for came as it is: the library never enlarges. It is
// enlarged here to its logical size, so that it covers the same part of the frame at every
// ratio; one that filled the side is drawn pixel for pixel.
QImage devicePreview(const QImage& bitmap, qreal ratio) {
    if (ratio == 1 || std::max(bitmap.width(), bitmap.height()) >= previewSideAt(ratio))
        return bitmap;
    return bitmap.scaled(deviceSize(logicalPreviewSize(bitmap.size()), ratio),
                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

int previewSideAt(qreal ratio) {
    return deviceSide(kLargestSide, ratio);
}

QSize logicalPreviewSize(QSize decoded) {
    const int longer = std::max(decoded.width(), decoded.height());
    if (longer <= kLargestSide) return decoded;
    // As the library fits a picture: each side rounded, at least 1 pixel.
    const auto fitted = [longer](int side) {
        const qint64 scaled = (qint64{side} * kLargestSide + longer / 2) / longer;
        return static_cast<int>(std::max<qint64>(scaled, 1));
    };
    return {fitted(decoded.width()), fitted(decoded.height())};
}

QImage framedPreview(const QImage& bitmap, const PreviewFrame& frame, qreal ratio) {
    QImage picture = deviceFrame(frame, ratio);
    const QRect copied(frame.copied.topLeft() * ratio, deviceSize(frame.copied.size(), ratio));
    copyBitmapRect(devicePreview(bitmap, ratio), picture, copied);
    picture.setDevicePixelRatio(ratio);
    return picture;
}
