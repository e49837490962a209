// The preview drawn into its frame at device pixel ratios above 1, from real PNG files.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "support/temp_folder.h"
#include "templates/preview_bitmap.h"
#include "templates/preview_drawing.h"
#include "test_paths.h"

namespace {

const std::string kShots = START_SOURCE_DIR "/tests/preview/data/shots/";
const QRgb kGold = qRgb(200, 180, 40);
const QRgb kSky = qRgb(40, 90, 200);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlue = qRgb(0, 0, 255);

struct FramedPreview : testing::Test {
    FramedPreview() {
        writeFrame("quer.bmp", {320, 230}, kGold);
        writeFrame("hoch.bmp", {230, 320}, kSky);
    }
    static void writeFrame(const char* name, QSize size, QRgb colour) {
        QImage frame(size, QImage::Format_RGB32);
        frame.fill(colour);
        ASSERT_TRUE(frame.save(QString::fromLatin1(name), "BMP"));
    }
    /// The preview file decoded for `ratio` and drawn into the frame of its shape.
    static QImage drawn(const char* file, qreal ratio) {
        const QImage bitmap = decodePreview(kShots + file, previewSideAt(ratio));
        const PreviewFrame* frame = previewFrameFor(logicalPreviewSize(bitmap.size()));
        if (!frame) return {};
        return framedPreview(bitmap, *frame, ratio);
    }
    TempFolder folder;
};

// 1-pixel stripes, red first, across `length` device pixels at a few rows or columns.
void expectStripes(const QImage& image, int length, bool vertical) {
    for (const int line : {0, 101, 209}) {
        for (int d = 0; d < length; ++d) {
            const QPoint at = vertical ? QPoint(d, line) : QPoint(line, d);
            ASSERT_EQ(image.pixel(at), d % 2 ? kBlue : kRed) << at.x() << "," << at.y();
        }
    }
}

// A picture with a pixel for each device pixel keeps its finest detail, and the frame around
// it grows to the same logical size.
TEST_F(FramedPreview, FineDetailSurvivesAtDeviceResolution) {
    struct Case {
        const char* file;
        bool landscape;
    };
    for (const Case& c : {Case{"fine.png", true}, Case{"fine_portrait.png", false}}) {
        SCOPED_TRACE(c.file);
        const QImage image = drawn(c.file, 2);
        ASSERT_EQ(image.size(), c.landscape ? QSize(640, 460) : QSize(460, 640));
        EXPECT_EQ(image.devicePixelRatio(), 2);
        EXPECT_EQ(image.deviceIndependentSize(), c.landscape ? QSizeF(320, 230) : QSizeF(230, 320));
        expectStripes(image, 600, c.landscape);
        const QRgb frame = c.landscape ? kGold : kSky;
        const QSize copied = c.landscape ? QSize(600, 420) : QSize(420, 600);
        EXPECT_EQ(image.pixel(copied.width(), 10), frame) << "right of the copy rectangle";
        EXPECT_EQ(image.pixel(10, copied.height()), frame) << "below it";
        EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), frame);
    }
}

// A picture without the pixels for the device size covers the part of the frame it covers at
// ratio 1: enlarged, not drawn in a corner at half its size.
TEST_F(FramedPreview, SmallerPicturesKeepTheirLogicalSize) {
    struct Case {
        const char* file;
        qreal ratio;
        QSize frame;
        QPoint inside; // last device pixel of the picture
        QRgb colour;   // what the picture shows there
    };
    const Case cases[] = {
        {"landscape.png", 2, {640, 460}, {599, 419}, kBlue}, // 300 × 210, red | green | blue
        {"small.png", 2, {640, 460}, {199, 99}, qRgb(10, 200, 30)}, // 100 × 50
        {"small.png", 3, {960, 690}, {299, 149}, qRgb(10, 200, 30)},
        {"small.png", 1.5, {480, 345}, {149, 74}, qRgb(10, 200, 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.ratio));
        const QImage image = drawn(c.file, c.ratio);
        ASSERT_EQ(image.size(), c.frame);
        EXPECT_EQ(image.devicePixelRatio(), c.ratio);
        EXPECT_EQ(image.pixel(c.inside), c.colour);
        EXPECT_EQ(image.pixel(c.inside.x() + 1, 0), kGold) << "the frame right of the picture";
        EXPECT_EQ(image.pixel(0, c.inside.y() + 1), kGold) << "the frame below it";
    }
}

// The library fits a larger picture into the device size asked for at a fractional ratio; the
// copy rectangle and the frame follow in device pixels.
TEST_F(FramedPreview, FractionalRatiosAskForTheirDeviceSize) {
    const QImage bitmap = decodePreview(kShots + "fine.png", previewSideAt(1.25));
    EXPECT_EQ(bitmap.size(), QSize(375, 263));
    EXPECT_EQ(logicalPreviewSize(bitmap.size()), QSize(300, 210));
    const QImage image = framedPreview(bitmap, landscapeFrame(), 1.25);
    ASSERT_EQ(image.size(), QSize(400, 288));
    EXPECT_NE(image.pixel(374, 262), kGold) << "the copy rectangle is 375 × 263 device pixels";
    EXPECT_EQ(image.pixel(375, 100), kGold);
    EXPECT_EQ(image.pixel(100, 263), kGold);
}

} // namespace
