// A frame cut short inside its pixel data must fail as a short read, not show blank rows.
#include "toolkit/bitmap_extent.h"

#include <cstdlib>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12; // OS/2 1.x: 16-bit width and height
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

// Builds the value byte by byte, lowest first, so host byte order and alignment do not matter: 36
// 10 00 00 gives 0x1036, 4150. Nothing is checked here: the caller must make sure that `at +
// length` lies within `bytes` and that `length` is at most 4.
std::uint32_t le(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < length; ++i)
        value |= std::uint32_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    return value;
}

// Sizes and offset are 64 bits wide so that the products formed from them in bitmapShortfall
// cannot wrap.
struct Layout {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = kRgb;
    std::uint64_t dataOffset = 0;
};

// False means that the extent cannot be told, which bitmapShortfall turns into None; `out` may
// then be partly filled.
bool readLayout(std::string_view bytes, Layout& out) {
    // These 26 bytes cover every read of the core-header branch, whose last field ends at 14 + 10
    // + 2.
    if (bytes.size() < kFileHeaderSize + kCoreHeaderSize || bytes.substr(0, 2) != "BM")
        return false;
    const std::uint32_t infoSize = le(bytes, kFileHeaderSize, 4);
    const std::size_t info = kFileHeaderSize;
    out.dataOffset = le(bytes, 10, 4);
    if (infoSize == kCoreHeaderSize) {
        out.width = le(bytes, info + 4, 2);
        out.height = le(bytes, info + 6, 2);
        out.bits = le(bytes, info + 10, 2);
        return le(bytes, info + 8, 2) == 1;
    }
    if (infoSize < kInfoHeaderSize || bytes.size() < kFileHeaderSize + kInfoHeaderSize)
        return false;
    const auto width = static_cast<std::int32_t>(le(bytes, info + 4, 4));
    const auto height = static_cast<std::int32_t>(le(bytes, info + 8, 4));
    // Only zero is refused for the height, since a negative one marks rows stored top down.
    if (width <= 0 || height == 0) return false;
    out.width = static_cast<std::uint64_t>(width);
    // Widened to 64 bits before the sign is dropped: the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    out.height = static_cast<std::uint64_t>(std::llabs(height));
    out.bits = le(bytes, info + 14, 2);
    out.compression = le(bytes, info + 16, 4);
    return le(bytes, info + 12, 2) == 1;
}

// Walks RLE data as a decoder does: true when it reaches its end-of-bitmap mark or the row
// after the last before the bytes run out.
bool rleComplete(std::string_view data, std::uint64_t height, bool fourBit) {
    std::uint64_t row = 0;
    for (std::size_t pos = 0; row < height;) {
        // `pos` never passes the end of `data`, so this subtraction cannot wrap below zero.
        if (data.size() - pos < 2) return false;
        const auto count = static_cast<unsigned char>(data[pos]);
        const auto code = static_cast<unsigned char>(data[pos + 1]);
        pos += 2;
        // Runs do not move `row`; only end-of-line marks and jumps do, so overlong lines are not
        // noticed here.
        if (count > 0) continue; // a run of one value
        if (code == 0) {
            ++row;
        } else if (code == 1) {
            return true;
        } else if (code == 2) {
            if (data.size() - pos < 2) return false;
            // The jump's first byte counts columns, which do not matter for the extent; the second
            // counts rows.
            row += static_cast<unsigned char>(data[pos + 1]);
            pos += 2;
        } else {
            // Literal pixels, padded to a whole 16-bit word.
            const std::size_t length = fourBit ? (code + 1u) / 2 : code;
            // Five 4-bit pixels take 3 bytes, padded to 4; five 8-bit ones take 5, padded to 6.
            const std::size_t padded = length + (length & 1u);
            if (data.size() - pos < padded) return false;
            pos += padded;
        }
    }
    return true;
}

} // namespace

BitmapShortfall bitmapShortfall(std::string_view bytes, std::uint64_t maxPixelBytes) {
    Layout layout;
    if (!readLayout(bytes, layout) || layout.width == 0 || layout.height == 0 ||
        layout.width * layout.height > maxPixelBytes / 4)
        return BitmapShortfall::None;
    // An offset at or past the end leaves no data, so any rows count as missing; substr itself
    // would throw for an offset beyond the size.
    const std::string_view data =
        layout.dataOffset < bytes.size() ? bytes.substr(layout.dataOffset) : std::string_view();
    if ((layout.compression == kRle8 && layout.bits == 8) ||
        (layout.compression == kRle4 && layout.bits == 4)) {
        const bool complete = rleComplete(data, layout.height, layout.compression == kRle4);
        return complete ? BitmapShortfall::None : BitmapShortfall::RleCutShort;
    }
    const bool plainRows = layout.compression == kRgb || layout.compression == kBitFields ||
                           layout.compression == kAlphaBitFields;
    switch (layout.bits) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        return BitmapShortfall::None;
    }
    // Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, 16 bytes.
    const std::uint64_t stride = (layout.width * layout.bits + 31) / 32 * 4;
    return plainRows && stride * layout.height > data.size() ? BitmapShortfall::CutShort
                                                             : BitmapShortfall::None;
}
