// From_PNGReadImage's pixel block shown as an image of its own rows; the image owns the block.
#include "templates/preview_bitmap.h"

#include <memory>
#include <optional>

#include "from/block_calls.h"

namespace {

struct BlockFree {
    void operator()(void* block) const { GlobalFree(block); }
};
using OwnedBlock = std::unique_ptr<void, BlockFree>;

constexpr int32_t kScaleDown = 1;

// Colour arrives as red, green, blue bytes, grey as one byte: the image formats of those rows.
std::optional<QImage::Format> formatOf(int32_t format) {
    if (format == 0) return QImage::Format_RGB888;
    if (format == 1) return QImage::Format_Grayscale8;
    return std::nullopt;
}

void releaseBlock(void* block) {
    GlobalUnlock(block);
    GlobalFree(block);
}

} // namespace

QImage decodePreview(const std::string& previewFile, int largestSide) {
    HGLOBAL handed = nullptr;
    int32_t unused = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t format = 0;
    if (From_PNGReadImage(previewFile.c_str(), &handed, &unused, &width, &height, &format,
                          kScaleDown, largestSide) != 0)
        return {};
    OwnedBlock block(handed);
    const auto rowFormat = formatOf(format);
    if (!rowFormat || width <= 0 || height <= 0) return {};
    const qsizetype stride = qsizetype{width} * (format == 0 ? 3 : 1);
    // A block shorter than its rows would be read past its end; such a picture is not shown.
    if (GlobalSize(block.get()) < static_cast<SIZE_T>(stride * height)) return {};
    const auto* rows = static_cast<const uchar*>(GlobalLock(block.get()));
    if (!rows) return {};
    // The rows are drawn from where the library left them; the last copy of the image frees them.
    QImage picture(rows, width, height, stride, *rowFormat, releaseBlock, block.get());
    if (picture.isNull()) return {};
    block.release();
    return picture;
}
