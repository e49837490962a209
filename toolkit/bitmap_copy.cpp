// Rectangle copy between bitmaps: row by row onto a 32-bit picture, else Qt's painter.
#include "toolkit/bitmap_copy.h"

#include <QPainter>
#include <cstring>

namespace {

bool opaqueRows(QImage::Format format) {
    return format == QImage::Format_RGB888 || format == QImage::Format_Grayscale8 ||
           format == QImage::Format_RGB32;
}

// The part of `source` inside `copied`, as opaque 32-bit rows. Qt's converters are
// vectorised; the rest of the source is neither copied nor converted.
QImage rgb32RowsOf(const QImage& source, QRect copied) {
    const QImage part(source.constScanLine(copied.top()) + copied.left() * source.depth() / 8,
                      copied.width(), copied.height(), source.bytesPerLine(), source.format());
    return part.convertToFormat(QImage::Format_RGB32);
}

std::size_t bytesOf(int pixels) {
    return static_cast<std::size_t>(pixels) * sizeof(QRgb);
}

void copyRowsInPlace(const QImage& rows, QImage& target, QRect copied) {
    for (int y = 0; y < rows.height(); ++y)
        std::memcpy(target.scanLine(copied.top() + y) + bytesOf(copied.left()),
                    rows.constScanLine(y), bytesOf(copied.width()));
}

// `target` with `rows` at `copied`, built anew: each pixel is written once, where a copy of
// `target` would first copy the pixels the rows then cover.
QImage withRows(const QImage& target, const QImage& rows, QRect copied) {
    QImage drawn(target.size(), QImage::Format_RGB32);
    if (drawn.isNull()) return {};
    drawn.setDotsPerMeterX(target.dotsPerMeterX());
    drawn.setDotsPerMeterY(target.dotsPerMeterY());
    drawn.setDevicePixelRatio(target.devicePixelRatio());
    const int right = copied.right() + 1;
    for (int y = 0; y < target.height(); ++y) {
        const uchar* from = target.constScanLine(y);
        uchar* to = drawn.scanLine(y);
        if (y < copied.top() || y > copied.bottom()) {
            std::memcpy(to, from, bytesOf(target.width()));
            continue;
        }
        std::memcpy(to, from, bytesOf(copied.left()));
        std::memcpy(to + bytesOf(copied.left()), rows.constScanLine(y - copied.top()),
                    bytesOf(copied.width()));
        std::memcpy(to + bytesOf(right), from + bytesOf(right), bytesOf(target.width() - right));
    }
    return drawn;
}

} // namespace

void copyBitmapRect(const QImage& source, QImage& target, QRect area) {
    const QRect copied = area & source.rect() & target.rect();
    if (copied.isEmpty()) return;
    if (target.format() == QImage::Format_RGB32 && opaqueRows(source.format())) {
        const QImage rows = rgb32RowsOf(source, copied);
        if (rows.isNull()) return;
        // A picture shared with another (a frame just loaded) is not written in place.
        if (target.isDetached()) {
            copyRowsInPlace(rows, target, copied);
        } else if (QImage drawn = withRows(target, rows, copied); !drawn.isNull()) {
            target = std::move(drawn);
        }
        return;
    }
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(copied.topLeft(), source, copied);
}
