// Decoding of embedded PNG and JPEG pictures, with limits on what a tips text may demand.
#include "rtf/picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>

namespace rtf {

namespace {

// A tips picture is at most a few hundred pixels wide; these leave ample room.
constexpr int maxPixelSide = 8192;
constexpr int allocationLimitMb = 128;
constexpr double maxShownSide = 4096;
constexpr double twipsPerPixel = 15.0;

// Returns -1 for anything that is not a hex digit, which addHex uses to skip line ends and blanks
// between digits.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A goal of zero or less falls back to the decoded pixel size, and a scale of zero or less counts
// as 100 percent. A goal of 3000 twips at 50 percent gives 3000 / 15 * 0.5 = 100 pixels.
double shownSide(int goalTwips, int pixels, int scalePercent) {
    const double base = goalTwips > 0 ? goalTwips / twipsPerPixel : pixels;
    const double scale = scalePercent > 0 ? scalePercent / 100.0 : 1.0;
    return std::clamp(base * scale, 1.0, maxShownSide);
}

} // namespace

void Picture::addHex(std::string_view text) {
    for (const char c : text) {
        const int value = hexValue(c);
        if (value < 0) continue;
        // The first digit of a pair waits in the picture itself, so a byte split between two calls
        // is still joined: "4" and then "1" give 0x41. A last digit without a partner never
        // reaches `bytes`.
        if (pendingNibble < 0) {
            pendingNibble = value;
        } else {
            bytes.push_back(static_cast<char>(pendingNibble * 16 + value));
            pendingNibble = -1;
        }
    }
}

std::optional<ShownPicture> decodePicture(const Picture& picture) {
    if (picture.format == Picture::Format::Other || picture.bytes.empty()) return std::nullopt;
    // fromRawData does not copy, so `picture.bytes` must stay alive and unchanged until the reader
    // is done.
    QByteArray data =
        QByteArray::fromRawData(picture.bytes.data(), static_cast<qsizetype>(picture.bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, picture.format == Picture::Format::Png ? "png" : "jpeg");
    // This bounds what the side check lets through: 8192 by 8192 pixels at 4 bytes each need 256
    // MiB, so read() returns a null image.
    reader.setAllocationLimit(allocationLimitMb);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxPixelSide || size.height() > maxPixelSide)
        return std::nullopt;
    QImage image = reader.read();
    if (image.isNull()) return std::nullopt;
    return ShownPicture{image, shownSide(picture.goalWidth, image.width(), picture.scaleX),
                        shownSide(picture.goalHeight, image.height(), picture.scaleY)};
}

} // namespace rtf
