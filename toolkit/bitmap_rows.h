// 24-bit bitmaps (blue, green, red) filled row by row from packed pixel rows.
#pragma once

#include <QImage>

/// How the packed rows hold their pixels: each row follows the one before without filler.
enum class PackedLayout {
    Rgb,  ///< 3 bytes a pixel: red, green, blue
    Grey, ///< 1 byte a pixel, the grey value
};

/// The bytes `width` × `height` pixels take in `layout`; 0 when either is 0 or less.
qsizetype packedSize(int width, int height, PackedLayout layout);

/// A `width` × `height` bitmap of 24 bits a pixel (QImage::Format_BGR888) with the pixels of
/// `rows` (top row first, at least packedSize bytes), each stored as blue, green, red; a grey
/// value goes to all three. A null image when the size is 0 or memory cannot be had.
QImage bitmapFromPackedRows(const uchar* rows, int width, int height, PackedLayout layout);
