// BMP files: the bytes read whole, decoded by Qt's BMP reader, failures given the toolkit's words.
#include "toolkit/bitmap_file.h"

#include <cstdint>

#include "toolkit/file_stream.h"
#include "toolkit/messages.h"
#include "toolkit/toolkit_error.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;
// BITMAPV5HEADER, the largest info header there is; a larger size field is not a header.
constexpr std::uint32_t kLargestInfoHeader = 124;

std::uint32_t littleEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    return value;
}

} // namespace

bool endsBeforeBitmapHeader(std::string_view bytes) {
    if (bytes.size() < kFileHeaderSize) return true;
    if (bytes[0] != 'B' || bytes[1] != 'M') return false;
    if (bytes.size() < kFileHeaderSize + 4) return true;
    const std::uint32_t infoSize = littleEndian32(bytes, kFileHeaderSize);
    return infoSize <= kLargestInfoHeader && bytes.size() < kFileHeaderSize + infoSize;
}

QImage loadBitmapFile(std::string_view programPath) {
    const std::string bytes = filestream::readAll(programPath);
    if (endsBeforeBitmapHeader(bytes)) throw ToolkitError(QString::fromUtf8(messages::ReadError));
    QImage picture;
    if (!picture.loadFromData(QByteArrayView(bytes.data(), std::ssize(bytes)), "BMP"))
        throw ToolkitError(QString::fromUtf8(messages::InvalidBitmap));
    if (picture.format() != QImage::Format_RGB32) picture.convertTo(QImage::Format_RGB32);
    return picture;
}
