// Frame BMP files: the variants real tools write, and the toolkit's message for each failure.
#include <gtest/gtest.h>

#include <QDir>
#include <fstream>
#include <iterator>
#include <string>

#include "support/temp_folder.h"
#include "test_paths.h"
#include "toolkit/bitmap_file.h"
#include "toolkit/toolkit_error.h"

namespace {

// Ends in a slash because file names are appended directly.
const std::string kFrames = START_SOURCE_DIR "/tests/preview/data/frames/";

// Every variant holds the same 40 × 8 picture, written by ImageMagick (see make_fixtures.py).
TEST(BitmapFile, LoadsTheVariantsToolsWrite) {
    for (const char* name : {"win3_24.bmp", "win3_24_top_down.bmp", "v4_24.bmp", "v5_24.bmp",
                             "v5_32_alpha.bmp", "win3_8_palette.bmp", "os2_8_palette.bmp"}) {
        SCOPED_TRACE(name);
        const QImage picture = loadBitmapFile(kFrames + name);
        ASSERT_EQ(picture.size(), QSize(40, 8));
        // Palette, 24-bit and alpha variants all have to arrive in this one format.
        EXPECT_EQ(picture.format(), QImage::Format_RGB32);
        EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255));
        // Red in row 1 and blue in row 6 of the same column are mirror images in a picture of
        // eight rows. Reading the rows upside down would swap them, and so would mixing up the red
        // and blue channels.
        EXPECT_EQ(picture.pixel(5, 1), qRgb(255, 0, 0));
        EXPECT_EQ(picture.pixel(10, 2), qRgb(110, 110, 110));
        EXPECT_EQ(picture.pixel(5, 6), qRgb(0, 0, 255));
        EXPECT_EQ(picture.pixel(39, 7), qRgb(0, 255, 0));
    }
}

// Lowest byte first, as BMP stores its numbers: 54 becomes 36 00 00 00 in hexadecimal.
std::string le32(unsigned value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] = char((value >> (8 * i)) & 0xff);
    return bytes;
}

std::string readFrame(const std::string& name) {
    std::ifstream in(kFrames + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// "BM", the file header's sizes and offset, then the info header's size field.
std::string fileHeader(unsigned infoSize) {
    // The mark and three numbers make 14 bytes, so pixels directly after a 40-byte info header
    // start at 54. The file size of 1000 is made up and does not match the bytes that follow.
    return "BM" + le32(1000) + le32(0) + le32(14 + infoSize) + le32(infoSize);
}

TEST(BitmapFile, FailuresGetTheToolkitsMessage) {
    // Width and height 2, one plane, the depth in bits, then 24 bytes of zeros.
    const auto info = [](unsigned bits) {
        // Two 16-bit fields share one number, the planes in the low half and the depth in the high
        // half: 24 bits gives 01 00 18 00. With the 24 zeros the info header comes to its full 40
        // bytes.
        return fileHeader(40) + le32(2) + le32(2) + le32(1 | bits << 16) + std::string(24, '\0');
    };
    const std::string headersOnly = info(24);
    // 2 × 2 at 4 bits, RLE4, two colours: the first row, then the data ends before the
    // end-of-bitmap mark.
    const std::string rle4Cut = "BM" + le32(0) + le32(0) + le32(14 + 40 + 8) + le32(40) + le32(2) +
                                le32(2) + le32(1 | 4 << 16) + le32(2) + le32(0) + le32(0) +
                                le32(0) + le32(2) + le32(0) + le32(0xff0000) + le32(0x0000ff) +
                                std::string("\x02\x01\x00\x00", 4);
    // Adds the second row and the end mark that rle4Cut lacks. The lengths are given because these
    // bytes contain zeros.
    const std::string rle4Whole = rle4Cut + std::string("\x02\x10\x00\x01", 4);
    // Two rows of two pixels need at most 8 bytes here, so 16 are plenty and only the depth can be
    // the reason for refusal.
    const std::string badDepth = info(7) + std::string(16, '\0');
    struct Case {
        const char* what;
        std::string bytes;
        // Null means that the file must load.
        const char* message;
    };
    // Data that runs out gives the stream error, and content that makes no sense gives the
    // invalid-bitmap one. Length comes first: 13 bytes of x are too short for the 14-byte file
    // header, while 200 of them fail for not being a BMP. Cut RLE data counts as invalid, unlike
    // cut plain rows.
    const Case cases[] = {
        {"empty", "", "Stream-Lesefehler"},
        {"shorter than the file header", "BM\x10\x00", "Stream-Lesefehler"},
        {"13 bytes of anything", std::string(13, 'x'), "Stream-Lesefehler"},
        {"no info header size", "BM" + std::string(14, '\0'), "Stream-Lesefehler"},
        {"info header cut short", fileHeader(40) + std::string(10, '\0'), "Stream-Lesefehler"},
        {"V5 header cut short", fileHeader(124) + std::string(100, '\0'), "Stream-Lesefehler"},
        {"headers but no pixels", headersOnly, "Stream-Lesefehler"},
        {"cut short inside its rows", readFrame("win3_24_cut.bmp"), "Stream-Lesefehler"},
        {"RLE8 cut short", readFrame("win3_8_rle_cut.bmp"), "Bitmap ist ungültig"},
        {"RLE4 cut short", rle4Cut, "Bitmap ist ungültig"},
        {"RLE4 whole: decoded", rle4Whole, nullptr},
        {"not a BMP", std::string(200, 'x'), "Bitmap ist ungültig"},
        {"a PNG", "\x89PNG\r\n\x1a\n" + std::string(100, '\0'), "Bitmap ist ungültig"},
        {"7 bits a pixel", badDepth, "Bitmap ist ungültig"},
        {"absurd info header size", fileHeader(0xfffffff0u) + std::string(40, '\0'),
         "Bitmap ist ungültig"},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("quer.bmp", c.bytes);
        try {
            loadBitmapFile("quer.bmp");
            EXPECT_EQ(c.message, nullptr) << "loaded";
        } catch (const ToolkitError& error) {
            // When a file that should load throws, the comparison is with "loads", so the test
            // fails with a readable text and no null pointer is passed on.
            EXPECT_EQ(error.message(), QString::fromUtf8(c.message ? c.message : "loads"));
        }
    }
}

TEST(BitmapFile, FileThatCannotBeOpened) {
    TempFolder folder;
    // This name exists but is a folder, while quer.bmp is missing altogether; both must give the
    // same opening words.
    QDir().mkdir(QStringLiteral("hoch.bmp"));
    for (const char* name : {"quer.bmp", "hoch.bmp"}) {
        SCOPED_TRACE(name);
        // The message carries the absolute path although the loader is given a relative name. Only
        // its start is compared, as the text after it may differ between the two cases.
        const QString path = QDir::current().absoluteFilePath(QString::fromLatin1(name));
        try {
            loadBitmapFile(name);
            ADD_FAILURE() << "loaded";
        } catch (const ToolkitError& error) {
            EXPECT_TRUE(error.message().startsWith(
                QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(path)))
                << error.message().toStdString();
        }
    }
}

TEST(BitmapFile, NameFoundWithoutRegardToCase) {
    TempFolder folder;
    // The copy is in capitals and asked for in small letters, which a plain open would miss on a
    // case-sensitive file system.
    QFile::copy(QString::fromStdString(kFrames + "win3_24.bmp"), QStringLiteral("QUER.BMP"));
    EXPECT_EQ(loadBitmapFile("quer.bmp").size(), QSize(40, 8));
}

} // namespace
