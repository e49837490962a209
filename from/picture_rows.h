// Turns decoded rows (grey or colour, with or without alpha) into the packed rows handed out.
#pragma once

#include "from/area_scaler.h"

#include <cstdint>
#include <optional>

namespace from {

/// Receives 8-bit rows of `srcChannels` (1 grey, 2 grey+alpha, 3 RGB, 4 RGBA), composes
/// alpha over white, and writes `outChannels` (1 or 3) a pixel into `out`, scaled to
/// `dstWidth` × `dstHeight` when that differs from the source size.
class PictureRows {
public:
    PictureRows(std::uint32_t srcWidth, std::uint32_t srcHeight, int srcChannels,
                std::uint32_t dstWidth, std::uint32_t dstHeight, int outChannels,
                unsigned char* out);

    /// Adds the next row from the top; composes alpha in place, so `row` is changed.
    void addRow(unsigned char* row);

private:
    std::uint32_t m_width, m_nextRow = 0;
    int m_srcChannels, m_outChannels;
    unsigned char* m_out;
    std::optional<AreaScaler> m_scaler;
};

/// Output size that fits `width` × `height` into `maxSize` × `maxSize`, keeping the aspect
/// ratio (each side at least 1); the size itself when it already fits.
void fitInto(std::uint32_t width, std::uint32_t height, std::uint32_t maxSize,
             std::uint32_t& dstWidth, std::uint32_t& dstHeight);

} // namespace from
