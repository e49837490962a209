// The plain rectangle copy from a preview's rows onto a 32-bit picture.
#pragma once

#include <QImage>
#include <QRect>

/// Copies the pixels of `source` inside `area` onto the same place of `target`, unscaled,
/// limited to the part of `area` that lies inside both pictures. Red, green, blue rows
/// (QImage::Format_RGB888), grey ones (QImage::Format_Grayscale8) and opaque 32-bit ones go
/// onto an opaque 32-bit picture (QImage::Format_RGB32) row by row; anything else through Qt's
/// painter.
void copyBitmapRect(const QImage& source, QImage& target, QRect area);
