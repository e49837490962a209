// Packed RGB or grey rows written into a 24-bit bitmap through its row pointers.
#include "toolkit/bitmap_rows.h"

namespace {

// Swaps the outer channels: red 10, green 20, blue 30 is stored as 30, 20, 10.
void storeRgbRow(const uchar* source, uchar* row, int width) {
    for (int x = 0; x < width; ++x, source += 3, row += 3) {
        row[0] = source[2];
        row[1] = source[1];
        row[2] = source[0];
    }
}

void storeGreyRow(const uchar* source, uchar* row, int width) {
    for (int x = 0; x < width; ++x, row += 3)
        row[0] = row[1] = row[2] = source[x];
}

} // namespace

qsizetype packedSize(int width, int height, PackedLayout layout) {
    if (width <= 0 || height <= 0) return 0;
    const qsizetype perPixel = layout == PackedLayout::Rgb ? 3 : 1;
    // Widened before multiplying, as 40000 x 40000 x 3 is beyond a 32-bit int.
    return qsizetype{width} * height * perPixel;
}

QImage bitmapFromPackedRows(const uchar* rows, int width, int height, PackedLayout layout) {
    if (width <= 0 || height <= 0) return {};
    QImage bitmap(width, height, QImage::Format_BGR888);
    if (bitmap.isNull()) return {};
    const qsizetype stride = layout == PackedLayout::Rgb ? qsizetype{width} * 3 : width;
    // Source rows follow each other without filler, but QImage pads its own to 4 bytes: 5 RGB
    // pixels take 15 bytes here and 16 there. So each target row is found through scanLine, not by
    // stepping on.
    for (int y = 0; y < height; ++y, rows += stride) {
        if (layout == PackedLayout::Rgb)
            storeRgbRow(rows, bitmap.scanLine(y), width);
        else
            storeGreyRow(rows, bitmap.scanLine(y), width);
    }
    return bitmap;
}
