// libfrom.so's picture call, through the C interface, against PIL's own decode of each file.
#include "from/from.h"
#include "from_blocks.h"
#include "test_paths.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Decodes PNG files through From_PNGReadImage and compares size, format and pixels with stored
// references or computed flat colours. decode makes the call and checks what it hands back,
// expected loads a reference, and maxDifference reduces two pixel strings to one number that a
// test can bound. The last test checks that failed calls leave the results as they were.
const std::string kPngDir = START_TEST_DATA_DIR "/from/png/";

struct Picture {
    // The initial format is neither 0 nor 1, so one that was not filled in shows up in a
    // comparison.
    int32_t width = 0, height = 0, format = -1;
    std::string pixels;
};

Picture expected(const std::string& name) {
    std::ifstream in(kPngDir + name + ".expect", std::ios::binary);
    Picture p;
    // A reference starts with three 4-byte integers in the machine's own byte order, and the rest
    // is pixels. If the file is missing, the defaults stay and the pixels are empty, so the
    // comparison fails rather than passes.
    in.read(reinterpret_cast<char*>(&p.width), 4);
    in.read(reinterpret_cast<char*>(&p.height), 4);
    in.read(reinterpret_cast<char*>(&p.format), 4);
    p.pixels.assign(std::istreambuf_iterator<char>(in), {});
    return p;
}

int32_t decode(const std::string& path, Picture& p, int32_t scale = 1, int32_t maxSize = 300) {
    void* block = nullptr;
    // A recognisable value, so that a write through the third pointer is noticed.
    int32_t unused = 0x5A5A;
    const int32_t result = From_PNGReadImage(path.c_str(), &block, &unused, &p.width, &p.height,
                                             &p.format, scale, maxSize);
    EXPECT_EQ(unused, 0x5A5A);
    if (result == 0) {
        EXPECT_NE(block, nullptr);
        // Format 0 takes three bytes a pixel, without row padding: 300 x 225 must give 202500.
        // Widening the first factor keeps the whole product out of 32-bit arithmetic.
        const std::size_t bytes = std::size_t(p.width) * p.height * (p.format == 0 ? 3 : 1);
        p.pixels = takeBlock(block);
        EXPECT_EQ(p.pixels.size(), bytes);
    } else {
        EXPECT_EQ(block, nullptr);
    }
    return result;
}

int maxDifference(const std::string& a, const std::string& b) {
    // Unequal lengths start at 256, one more than two bytes can differ, so a matching prefix
    // cannot hide them.
    int most = a.size() == b.size() ? 0 : 256;
    // The bytes are compared as unsigned: 0xC8 against 0x1E differs by 170, but a signed char
    // would make it 86.
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        most = std::max(
            most, std::abs(static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i])));
    return most;
}

} // namespace

TEST(FromPng, EveryColourTypeAndDepthMatchesPil) {
    for (const char* name : {"pil_rgb",
                             "pil_rgba",
                             "pil_l",
                             "pil_la",
                             "pil_1",
                             "pil_p",
                             "pil_p_trns",
                             "pil_l_trns",
                             "pil_rgb_trns",
                             "pil_i16",
                             "im_rgb16",
                             "im_rgba16",
                             "im_ga8",
                             "im_ga16",
                             "im_gray2",
                             "im_gray4",
                             "im_gray16",
                             "im_pal4",
                             "im_pal_interlaced",
                             "im_rgba_interlaced",
                             "im_rgb16_interlaced",
                             "im_gray1_interlaced"}) {
        Picture got;
        // A failed decode ends the test here, while the mismatches below are reported and the loop
        // goes on.
        ASSERT_EQ(decode(kPngDir + name + ".png", got), 0) << name;
        const Picture want = expected(name);
        EXPECT_EQ(got.width, want.width) << name;
        EXPECT_EQ(got.height, want.height) << name;
        EXPECT_EQ(got.format, want.format) << name;
        EXPECT_EQ(maxDifference(got.pixels, want.pixels), 0) << name;
    }
}

TEST(FromPng, ScalesLargePicturesDownWithAnAreaFilter) {
    Picture got;
    ASSERT_EQ(decode(kPngDir + "scale_smooth.png", got), 0);
    const Picture box = expected("scale_smooth");
    EXPECT_EQ(got.width, 300);
    EXPECT_EQ(got.height, 225);
    EXPECT_LE(maxDifference(got.pixels, box.pixels), 2) << "PIL's box filter";
}

// Flat pictures come out exactly their colour at whatever size they are handed over, which
// is scaled down to fit `maxSize` only when `scale` asks for it.
TEST(FromPng, FlatPicturesScaledOnlyWhenAskedKeepTheirColour) {
    const std::string rgb = "\xC8\x1E\x5A";
    // Grey 100 with alpha 128 over white, rounded to nearest: (12800 + 32385 + 127) / 255 gives
    // 177.
    const std::string grey(1, static_cast<char>((100 * 128 + 255 * 127 + 127) / 255));
    // The longer side becomes maxSize and the other follows, rounded and at least 1: 301x100 gives
    // 99.7, so 100, and 1000x3 gives 0.9, so 1. pixel is a reference, so rgb and grey must outlive
    // the table.
    const struct {
        const char* name;
        int32_t scale, maxSize;
        int32_t width, height, format;
        const std::string& pixel;
    } cases[] = {
        {"flat_640x480", 1, 300, 300, 225, 0, rgb},     {"flat_480x640", 1, 300, 225, 300, 0, rgb},
        {"flat_300x210", 1, 300, 300, 210, 0, rgb},     {"flat_301x100", 1, 300, 300, 100, 0, rgb},
        {"flat_1000x3", 1, 300, 300, 1, 0, rgb},        {"flat_299x300", 1, 300, 299, 300, 0, rgb},
        {"flat_la_900x600", 1, 300, 300, 200, 1, grey}, // grey and alpha over white
        {"flat_640x480", 0, 300, 640, 480, 0, rgb},     // not asked to scale
        {"flat_640x480", 1, 0, 640, 480, 0, rgb},       // no size to fit
        {"flat_640x480", 1, 64, 64, 48, 0, rgb},
    };
    for (const auto& c : cases) {
        const std::string label =
            std::string(c.name) + " " + std::to_string(c.scale) + "/" + std::to_string(c.maxSize);
        Picture got;
        ASSERT_EQ(decode(kPngDir + c.name + ".png", got, c.scale, c.maxSize), 0) << label;
        EXPECT_EQ(got.width, c.width) << label;
        EXPECT_EQ(got.height, c.height) << label;
        EXPECT_EQ(got.format, c.format) << label;
        std::string flat;
        for (int i = 0; i < c.width * c.height; ++i)
            flat += c.pixel;
        EXPECT_EQ(got.pixels, flat) << label << ": a flat colour stays exactly that colour";
    }
}

TEST(FromPng, RefusesBrokenFilesAndBombsWithoutTouchingResults) {
    const auto dir = ownTemporaryFolder("from_png_broken");
    std::ifstream in(kPngDir + "pil_rgb.png", std::ios::binary);
    const std::string good{std::istreambuf_iterator<char>(in), {}};
    const std::string truncated = (dir / "truncated.png").string();
    // The unnamed stream closes at the end of the statement, so the file is complete before decode
    // opens it.
    std::ofstream(truncated, std::ios::binary) << good.substr(0, good.size() / 2);
    std::string badCrc = good;
    // Skips the four type letters and flips one bit in the seventh data byte, leaving the stored
    // CRC as it was.
    badCrc[good.find("IDAT") + 10] ^= 0x01;
    const std::string damaged = (dir / "bad_crc.png").string();
    std::ofstream(damaged, std::ios::binary) << badCrc;

    for (const std::string& path :
         {truncated, damaged, kPngDir + "bomb_20000x20000.png", kPngDir + "bomb_40000x2.png",
          kPngDir + "missing.png", std::string(START_TEST_DATA_DIR "/from/zip/zip_deflate.zip"),
          kPngDir, std::string()}) {
        // No picture has a size of -7, so finding it afterwards shows that the call wrote nothing
        // there.
        Picture got{-7, -7, -7, {}};
        EXPECT_NE(decode(path, got), 0) << path;
        EXPECT_EQ(got.width, -7) << path;
        EXPECT_EQ(got.height, -7) << path;
        EXPECT_EQ(got.format, -7) << path;
    }
    void* block = nullptr;
    int32_t w = 0, h = 0, f = 0;
    // These two calls bypass decode, which cannot pass a null path or a null block pointer.
    EXPECT_NE(From_PNGReadImage(nullptr, &block, nullptr, &w, &h, &f, 1, 300), 0);
    EXPECT_NE(
        From_PNGReadImage((kPngDir + "pil_rgb.png").c_str(), nullptr, nullptr, &w, &h, &f, 1, 300),
        0);
    // The checks above are non-fatal, so the folder is removed even after one fails.
    std::filesystem::remove_all(dir);
}
