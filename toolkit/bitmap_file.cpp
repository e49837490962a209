// BMP files decoded by Qt's BMP reader straight from the file; failures given the toolkit's words.
#include "toolkit/bitmap_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <cerrno>
#include <cstdint>

#include "platform/host_path.h"
#include "toolkit/bitmap_extent.h"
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

/// The file opened for reading, or the toolkit's open error with the system's reason.
void openForReading(std::string_view programPath, QFile& file) {
    const auto host = hostpath::resolve(programPath);
    if (!host) throw ToolkitError::openFailed(std::string(programPath), ENOENT);
    const int fd = ::open(host->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw ToolkitError::openFailed(*host, errno);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        throw ToolkitError::openFailed(*host, EISDIR);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw ToolkitError::openFailed(*host, EIO);
    }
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
    QFile file;
    openForReading(programPath, file);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ToolkitError(QString::fromUtf8(messages::ReadError));
    // The two frames alternate as the selection moves: a file whose bytes are those decoded a
    // moment ago gives the same picture without decoding it again.
    struct Decoded {
        QByteArray bytes;
        QImage picture;
    };
    static Decoded recent[2];
    for (const Decoded& known : recent)
        if (!known.picture.isNull() && known.bytes == bytes) return known.picture;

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
    recent[0] = {bytes, picture};
    return picture;
}
