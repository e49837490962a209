// From_PNGReadImage's pixel block turned into the preview bitmap; the block is owned and freed
// here.
#include "templates/preview_bitmap.h"

#include <memory>
#include <optional>

#include "from/from.h"
#include "toolkit/bitmap_rows.h"

namespace {

struct BlockFree {
    void operator()(void* block) const { GlobalFree(block); }
};
using OwnedBlock = std::unique_ptr<void, BlockFree>;

class BlockLock {
public:
    explicit BlockLock(HGLOBAL block) : m_block(block), m_bytes(GlobalLock(block)) {}
    ~BlockLock() {
        if (m_bytes) GlobalUnlock(m_block);
    }
    BlockLock(const BlockLock&) = delete;
    BlockLock& operator=(const BlockLock&) = delete;
    const uchar* bytes() const { return static_cast<const uchar*>(m_bytes); }

private:
    HGLOBAL m_block;
    void* m_bytes;
};

constexpr int32_t kScaleDown = 1;

std::optional<PackedLayout> layoutOf(int32_t format) {
    if (format == 0) return PackedLayout::Rgb;
    if (format == 1) return PackedLayout::Grey;
    return std::nullopt;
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
    const OwnedBlock block(handed);
    const auto layout = layoutOf(format);
    if (!layout) return {};
    const qsizetype needed = packedSize(width, height, *layout);
    // A block shorter than its rows would be read past its end; such a picture is not shown.
    if (needed == 0 || GlobalSize(block.get()) < static_cast<SIZE_T>(needed)) return {};
    const BlockLock locked(block.get());
    if (!locked.bytes()) return {};
    return bitmapFromPackedRows(locked.bytes(), width, height, *layout);
}
