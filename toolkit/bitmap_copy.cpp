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

} // namespace

void copyBitmapRect(const QImage& source, QImage& target, QRect area) {
    const QRect copied = area & source.rect() & target.rect();
    if (copied.isEmpty()) return;
    if (target.format() == QImage::Format_RGB32 && opaqueRows(source.format())) {
        const QImage rows = rgb32RowsOf(source, copied);
        const std::size_t rowBytes = static_cast<std::size_t>(copied.width()) * sizeof(QRgb);
        for (int y = 0; y < copied.height(); ++y)
            std::memcpy(target.scanLine(copied.top() + y) + copied.left() * sizeof(QRgb),
                        rows.constScanLine(y), rowBytes);
        return;
    }
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(copied.topLeft(), source, copied);
}
