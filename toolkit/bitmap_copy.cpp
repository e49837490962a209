// Rectangle copy between bitmaps: row by row for the preview's formats, else Qt's painter.
#include "toolkit/bitmap_copy.h"

#include <QPainter>

namespace {

void copyBgrRowsToRgb32(const QImage& source, QImage& target, QRect copied) {
    for (int y = copied.top(); y <= copied.bottom(); ++y) {
        const uchar* from = source.constScanLine(y) + copied.left() * 3;
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(y)) + copied.left();
        for (int x = 0; x < copied.width(); ++x, from += 3)
            to[x] = qRgb(from[2], from[1], from[0]);
    }
}

} // namespace

void copyBitmapRect(const QImage& source, QImage& target, QRect area) {
    const QRect copied = area & source.rect() & target.rect();
    if (copied.isEmpty()) return;
    if (source.format() == QImage::Format_BGR888 && target.format() == QImage::Format_RGB32) {
        copyBgrRowsToRgb32(source, target, copied);
        return;
    }
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(copied.topLeft(), source, copied);
}
