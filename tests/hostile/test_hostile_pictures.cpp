// Tests the preview decoding and the frame reader on hostile PNG and BMP files.
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "templates/preview_bitmap.h"
#include "test_paths.h"
#include "toolkit/bitmap_file.h"
#include "toolkit/toolkit_error.h"

namespace {

const std::string kData = START_TEST_DATA_DIR "/hostile/";

// Anything the library cannot or may not decode shows no preview, and says nothing.
TEST(HostilePreview, OnlyASoundPictureIsShown) {
    struct Case {
        const char* file;
        QSize shown; // 0 × 0: no preview
    };
    const std::vector<Case> cases = {
        {"good.png", {4, 3}},
        // A damaged text chunk is dropped; the pixels are sound.
        {"trailing_crc.png", {4, 3}},
        {"truncated.png", {0, 0}},
        {"zero_bytes.png", {0, 0}},
        {"junk.png", {0, 0}},
        {"huge_declared.png", {0, 0}}, // 60000 × 60000 pixels in 312 bytes
        {"idat_crc.png", {0, 0}},      // the pixels' own chunk is damaged
        {"huge_chunk.png", {0, 0}},
        {"zero_width.png", {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QImage preview = decodePreview(kData + "pictures/" + c.file, 300);
        EXPECT_EQ(preview.size(), c.shown);
    }
}

QString frameOutcome(const std::string& file) {
    try {
        const QImage frame = loadBitmapFile(kData + "frames/" + file);
        return QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height());
    } catch (const ToolkitError& error) {
        return error.message();
    }
}

TEST(HostileFrame, EachFileLoadsOrGivesTheToolkitsMessage) {
    const QString readError = QStringLiteral("Stream-Lesefehler");
    const QString invalid = QStringLiteral("Bitmap ist ungültig");
    struct Case {
        const char* file;
        QString outcome;
    };
    const std::vector<Case> cases = {
        {"good.bmp", "30x21"},
        {"truncated_header.bmp", readError},
        {"truncated_pixels.bmp", readError},
        {"zero_bytes.bmp", readError},
        {"junk.bmp", invalid},
        {"huge_declared.bmp", invalid}, // 200000 × 200000 pixels
        {"palette_overflow.bmp", invalid},
        {"zero_width.bmp", invalid},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frameOutcome(c.file), c.outcome) << c.file;
}

} // namespace
