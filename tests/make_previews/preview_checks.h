// What every made preview must be: a PNG the window's own reader takes, framed by orientation.
#pragma once

#include "from/from.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStringList>
#include <QThread>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

/// The picture as the window decodes it (unscaled), or a null image when it cannot.
inline QImage decodedAsTheWindowDoes(const std::string& path) {
    void* block = nullptr;
    std::int32_t unused = 0, width = 0, height = 0, format = -1;
    if (From_PNGReadImage(path.c_str(), &block, &unused, &width, &height, &format, 0, 300) != 0)
        return {};
    const auto* pixels = static_cast<const uchar*>(from::GlobalLock(block));
    QImage image = format == 0
                       ? QImage(pixels, width, height, width * 3, QImage::Format_RGB888).copy()
                       : QImage();
    from::GlobalUnlock(block);
    from::GlobalFree(block);
    return image;
}

/// The bit depth and colour type of a PNG file's header (8 and 2: 8-bit RGB, no alpha).
inline std::pair<int, int> pngDepthAndColour(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 26) return {-1, -1};
    return {static_cast<unsigned char>(bytes[24]), static_cast<unsigned char>(bytes[25])};
}

/// The pixel values an image holds, at most `enough` of them.
inline int distinctColours(const QImage& image, int enough = 8) {
    QList<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            if (!seen.contains(image.pixel(x, y)) && seen.size() < enough)
                seen << image.pixel(x, y);
    return static_cast<int>(seen.size());
}

/// Checks that `path` is a preview framed for `landscape`, with something drawn in it.
inline void expectPreview(const std::string& path, bool landscape) {
    SCOPED_TRACE(path);
    EXPECT_EQ(pngDepthAndColour(path), std::make_pair(8, 2));
    const QImage image = decodedAsTheWindowDoes(path);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), landscape ? QSize(600, 420) : QSize(420, 600));
    EXPECT_GE(distinctColours(image), 3);
}

/// Whether no process of the group `leader` led is left; those just killed get a moment to
/// be gone.
inline bool groupGone(int leader) {
    for (int i = 0; i < 100; ++i) {
        if (::kill(-leader, 0) != 0) return true;
        QThread::msleep(100);
    }
    return false;
}

/// Runs a real tool; its exit status.
inline int runTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedChannels);
    tool.start(program, arguments);
    if (!tool.waitForFinished(120000)) return -1;
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

/// PATH set to something else while it lives.
class PathSetTo {
public:
    explicit PathSetTo(const std::string& path) : m_old(std::getenv("PATH")) {
        setenv("PATH", path.c_str(), 1);
    }
    ~PathSetTo() { setenv("PATH", m_old.c_str(), 1); }
    PathSetTo(const PathSetTo&) = delete;
    PathSetTo& operator=(const PathSetTo&) = delete;

private:
    std::string m_old;
};
