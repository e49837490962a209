// Packed RGB and grey rows written into 24-bit bitmaps as blue, green, red.
#include <gtest/gtest.h>

#include <array>

#include "toolkit/bitmap_rows.h"

namespace {

// Feeds small literal arrays to bitmapFromPackedRows and compares the resulting 24-bit image with
// its source, byte by byte and through QImage::pixel. Rgb triples must come out reversed in
// memory, a Grey byte must fill all three channels, and sizes without area must give a null image
// and a packed size of 0.
TEST(BitmapRows, RgbRowsAreStoredBlueGreenRed) {
    // 3 × 2: rows of 9 bytes, so the bitmap's padded rows must not shift the source.
    const std::array<uchar, 18> rows{255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const QImage bitmap = bitmapFromPackedRows(rows.data(), 3, 2, PackedLayout::Rgb);
    ASSERT_EQ(bitmap.size(), QSize(3, 2));
    EXPECT_EQ(bitmap.format(), QImage::Format_BGR888);
    EXPECT_EQ(bitmap.depth(), 24);
    for (int y = 0; y < 2; ++y) {
        // Scan lines of a QImage are aligned to 4 bytes, so the 9 bytes of a row are followed by
        // padding that constScanLine steps over. For x = 2, y = 1 the source offset is 15 (7, 8,
        // 9) and the row holds 9, 8, 7 at bytes 6 to 8.
        const uchar* row = bitmap.constScanLine(y);
        for (int x = 0; x < 3; ++x) {
            const uchar* source = rows.data() + y * 9 + x * 3;
            EXPECT_EQ(row[x * 3 + 0], source[2]) << x << "," << y;
            EXPECT_EQ(row[x * 3 + 1], source[1]) << x << "," << y;
            EXPECT_EQ(row[x * 3 + 2], source[0]) << x << "," << y;
        }
    }
    EXPECT_EQ(bitmap.pixel(0, 0), qRgb(255, 0, 0)) << "pure red stays red";
    EXPECT_EQ(bitmap.pixel(2, 1), qRgb(7, 8, 9));
}

TEST(BitmapRows, GreyGoesToAllThreeBytes) {
    const std::array<uchar, 6> rows{0, 77, 255, 10, 20, 30};
    const QImage bitmap = bitmapFromPackedRows(rows.data(), 3, 2, PackedLayout::Grey);
    ASSERT_EQ(bitmap.size(), QSize(3, 2));
    EXPECT_EQ(bitmap.format(), QImage::Format_BGR888);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            const int grey = rows[static_cast<std::size_t>(y * 3 + x)];
            EXPECT_EQ(bitmap.pixel(x, y), qRgb(grey, grey, grey)) << x << "," << y;
        }
}

TEST(BitmapRows, EmptySizesGiveNoBitmap) {
    const uchar byte = 0;
    for (const QSize size : {QSize(0, 5), QSize(5, 0), QSize(0, 0), QSize(-1, 3)}) {
        EXPECT_TRUE(
            bitmapFromPackedRows(&byte, size.width(), size.height(), PackedLayout::Rgb).isNull())
            << size.width() << "x" << size.height();
        EXPECT_EQ(packedSize(size.width(), size.height(), PackedLayout::Grey), 0);
    }
    // 4,900,000,000 pixels make 14,700,000,000 bytes, past 32 bits; the first factor is a
    // qsizetype so that the expected product is not computed in int.
    EXPECT_EQ(packedSize(70000, 70000, PackedLayout::Rgb), qsizetype{70000} * 70000 * 3)
        << "no 32-bit overflow";
}

} // namespace
