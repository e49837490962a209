// The plain rectangle copy from one bitmap onto another.
#pragma once

#include <QImage>
#include <QRect>

/// Copies the pixels of `source` inside `area` onto the same place of `target`, unscaled and
/// opaque, limited to the part of `area` that lies inside both pictures. `target` must be a
/// 32-bit picture (QImage::Format_RGB32 or an ARGB32 format).
void copyBitmapRect(const QImage& source, QImage& target, QRect area);
