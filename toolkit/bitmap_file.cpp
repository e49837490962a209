// BMP files read within a bound, decoded by Qt's BMP reader; failures in the toolkit's words.
#include "toolkit/bitmap_file.h"

#include <QBuffer>
#include <QImageReader>
#include <cstdint>

#include "toolkit/bitmap_extent.h"
#include "toolkit/file_stream.h"
#include "toolkit/messages.h"
#include "toolkit/toolkit_error.h"

namespace {

// A frame is drawn at 300 x 300; 64 MiB hold a 24-bit picture of about 4700 x 4700 pixels.
constexpr std::uint64_t kFrameFileLimit = std::uint64_t{64} << 20;
constexpr std::size_t kFileHeaderSize = 14;
// BITMAPV5HEADER, the largest info header there is; a larger size field is not a header.
constexpr std::uint32_t kLargestInfoHeader = 124;

std::uint32_t littleEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    return value;
}

/// Why the reader refused the file: it ends too early, or it is no BMP it can decode.
ToolkitError refusal(QIODevice& file) {
    const bool readable = file.seek(0);
    const QByteArray head = file.read(kFileHeaderSize + kLargestInfoHeader);
    if (!readable || endsBeforeBitmapHeader(std::string_view(head.constData(), head.size())))
        return ToolkitError(QString::fromUtf8(messages::ReadError));
    return ToolkitError(QString::fromUtf8(messages::InvalidBitmap));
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
    // Frames are read at every change of the selection: into one buffer, kept from call to call.
    static std::string read;
    filestream::readAllInto(programPath, kFrameFileLimit, read);
    // The two frames alternate as the selection moves: a file whose bytes are those decoded a
    // moment ago gives the same picture without decoding it again.
    struct Decoded {
        std::string bytes;
        QImage picture;
    };
    static Decoded recent[2];
    for (const Decoded& known : recent)
        if (!known.picture.isNull() && known.bytes == read) return known.picture;
    // Decoded from the bytes as read, without a copy.
    const QByteArray bytes =
        QByteArray::fromRawData(read.data(), static_cast<qsizetype>(read.size()));

    // The decoder fills rows missing at the end with blanks; the toolkit's reader fails instead.
    const int megabytes = QImageReader::allocationLimit();
    const std::uint64_t limit =
        megabytes > 0 ? static_cast<std::uint64_t>(megabytes) << 20 : UINT64_MAX;
    switch (bitmapShortfall(std::string_view(bytes.constData(), bytes.size()), limit)) {
    case BitmapShortfall::CutShort:
        throw ToolkitError(QString::fromUtf8(messages::ReadError));
    case BitmapShortfall::RleCutShort:
        throw ToolkitError(QString::fromUtf8(messages::InvalidBitmap));
    case BitmapShortfall::None:
        break;
    }
    QBuffer source;
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    QImageReader reader(&source, "BMP");
    QImage picture;
    if (!reader.read(&picture)) throw refusal(source);
    if (picture.format() != QImage::Format_RGB32) picture.convertTo(QImage::Format_RGB32);
    recent[1] = std::move(recent[0]);
    recent[0] = {read, picture};
    return picture;
}
