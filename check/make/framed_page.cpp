// The frame geometry the window draws, and the preview PNG written whole or not at all.
#include "check/make/framed_page.h"

#include "platform/replacement_file.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <stdexcept>

namespace make {

namespace {

// Fits a page image into one of two fixed frames and stores the result as a PNG. framed() lets the
// page's proportions choose the frame, gets the target rectangle from placeIn() and draws the
// scaled page onto whiteFrame(). writePreview() encodes into memory before it opens the host file,
// so an image that cannot be encoded leaves the target untouched.
constexpr QSize kLandscape{600, 420};
constexpr QSize kPortrait{420, 600};

std::string cannotWrite(const std::string& target, int error) {
    return "could not write " + target + ": " + std::strerror(error);
}

} // namespace

QSize frameFor(QSizeF pageSize) {
    return pageSize.width() > pageSize.height() ? kLandscape : kPortrait;
}

// Both sides of pageSize must be above zero, since they are divisors. The smaller ratio wins: 595
// x 842 in 420 x 600 gives min(0.706, 0.713), so 420 x 594 at (0, 3).
QRect placeIn(QSizeF pageSize, QSize frame) {
    const double scale =
        std::min(frame.width() / pageSize.width(), frame.height() / pageSize.height());
    // The lower bound matters for extreme strips: 10000 x 5 scales by 0.06 to a height of 0.3,
    // which rounds to 0 and is raised to 1.
    const int width =
        std::clamp(static_cast<int>(std::lround(pageSize.width() * scale)), 1, frame.width());
    const int height =
        std::clamp(static_cast<int>(std::lround(pageSize.height() * scale)), 1, frame.height());
    return {(frame.width() - width) / 2, (frame.height() - height) / 2, width, height};
}

QImage whiteFrame(QSize frame) {
    QImage image(frame, QImage::Format_RGB888);
    // QImage reports a failed allocation as a null image rather than by throwing.
    if (image.isNull()) throw std::bad_alloc();
    image.fill(Qt::white);
    return image;
}

QImage framed(const QImage& page) {
    const QSize frame = frameFor(page.size());
    const QRect place = placeIn(page.size(), frame);
    QImage preview = whiteFrame(frame);
    QPainter painter(&preview);
    painter.drawImage(place.topLeft(),
                      page.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return preview;
}

void writePreview(const QImage& preview, const std::string& hostTarget) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(preview.convertToFormat(QImage::Format_RGB888)))
        throw std::runtime_error("could not encode its preview: " +
                                 writer.errorString().toStdString());
    filereplace::ReplacementFile file(hostTarget);
    if (const int error = file.create(); error != 0)
        throw std::runtime_error(cannotWrite(hostTarget, error));
    const auto* bytes = reinterpret_cast<const unsigned char*>(png.constData());
    if (const int error = file.write(std::span(bytes, static_cast<std::size_t>(png.size())));
        error != 0)
        throw std::runtime_error(cannotWrite(hostTarget, error));
    // Reached only when every byte was written; an error in create() or write() has thrown before
    // this.
    if (const int error = file.commit(); error != 0)
        throw std::runtime_error(cannotWrite(hostTarget, error));
}

} // namespace make
