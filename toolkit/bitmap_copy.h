// The plain rectangle copy from a 24-bit bitmap onto a 32-bit picture.
#pragma once

#include <QImage>
#include <QRect>

/// Copies the pixels of `source` (24 bits, QImage::Format_BGR888) inside `area` onto the same
/// place of `target` (QImage::Format_RGB32), unscaled, limited to the part of `area` that lies
/// inside both pictures. Other formats are copied through Qt's painter.
void copyBitmapRect(const QImage& source, QImage& target, QRect area);
