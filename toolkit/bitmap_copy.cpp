// Rectangle copy between bitmaps through Qt's painter, source pixels replacing target pixels.
#include "toolkit/bitmap_copy.h"

#include <QPainter>

void copyBitmapRect(const QImage& source, QImage& target, QRect area) {
    const QRect copied = area & source.rect() & target.rect();
    if (copied.isEmpty()) return;
    QPainter painter(&target);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(copied.topLeft(), source, copied);
}
