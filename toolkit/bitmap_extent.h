// How far a BMP file's headers say its pixel data reaches, checked against the file's length.
#pragma once

#include <cstdint>
#include <string_view>

/// What a BMP file's pixel data lacks before it is decoded.
enum class BitmapShortfall {
    None,        ///< complete, or not a BMP whose extent can be told (left to the decoder)
    CutShort,    ///< uncompressed rows end before the headers say they do
    RleCutShort, ///< RLE-compressed data ends before its end-of-bitmap mark and last row
};

/// Checks `bytes`, a whole BMP file whose headers are complete, for pixel data that ends early.
/// Pictures larger than `maxPixelBytes` as 32-bit pixels are not judged: the decoder refuses
/// them before it would read their rows.
BitmapShortfall bitmapShortfall(std::string_view bytes, std::uint64_t maxPixelBytes);
