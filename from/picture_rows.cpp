// Alpha over white per pixel, then either a straight copy of the wanted channels or scaling.
#include "from/picture_rows.h"

#include <algorithm>
#include <cstring>

namespace from {
namespace {

// The AND of the alpha bytes stays 0xFF only if each one is 0xFF, so a fully opaque row is only
// read, never written.
bool opaque(const unsigned char* row, std::size_t pixels, int channels) {
    unsigned char all = 0xFF;
    for (std::size_t i = 0; i < pixels; ++i)
        all &= row[i * channels + channels - 1];
    return all == 0xFF;
}

// c over white with coverage a: c·a/255 + 255·(255−a)/255, rounded.
void composeOverWhite(unsigned char* row, std::size_t pixels, int channels) {
    const int colours = channels - 1;
    for (std::size_t i = 0; i < pixels; ++i) {
        unsigned char* px = row + i * static_cast<std::size_t>(channels);
        const unsigned a = px[colours];
        if (a == 0xFF) continue;
        // With c = 100 and a = 128: (12800 + 32385 + 127) / 255 = 177. Adding 127 rounds to
        // nearest, and a = 0 gives 255, plain white.
        for (int c = 0; c < colours; ++c)
            px[c] = static_cast<unsigned char>((px[c] * a + 255 * (255 - a) + 127) / 255);
        px[colours] = 0xFF;
    }
}

} // namespace

PictureRows::PictureRows(std::uint32_t srcWidth, std::uint32_t srcHeight, int srcChannels,
                         std::uint32_t dstWidth, std::uint32_t dstHeight, int outChannels,
                         unsigned char* out)
    : m_width(srcWidth), m_srcChannels(srcChannels), m_outChannels(outChannels), m_out(out) {
    // Without a scaler addRow writes to `out` itself, so the buffer must outlive this object and
    // hold the whole output.
    if (dstWidth != srcWidth || dstHeight != srcHeight)
        m_scaler.emplace(srcWidth, srcHeight, srcChannels, dstWidth, dstHeight, outChannels, out);
}

void PictureRows::addRow(unsigned char* row) {
    // Composing comes before scaling and copying: the copy below drops alpha, which would
    // otherwise uncover the colours of transparent pixels.
    if (m_srcChannels == 2 || m_srcChannels == 4) {
        if (!opaque(row, m_width, m_srcChannels)) composeOverWhite(row, m_width, m_srcChannels);
    }
    if (m_scaler) {
        m_scaler->addRow(row);
        return;
    }
    const std::size_t outRow = std::size_t{m_width} * static_cast<std::size_t>(m_outChannels);
    // The row counter moves only on this unscaled path, and nothing bounds it, so callers must add
    // no more than the source's rows.
    unsigned char* out = m_out + std::size_t{m_nextRow++} * outRow;
    if (m_srcChannels == m_outChannels) {
        std::memcpy(out, row, outRow);
        return;
    }
    // Colours precede alpha in a pixel, so taking the first `m_outChannels` bytes drops just the
    // alpha.
    for (std::size_t i = 0; i < m_width; ++i)
        for (int c = 0; c < m_outChannels; ++c)
            out[i * static_cast<std::size_t>(m_outChannels) + static_cast<std::size_t>(c)] =
                row[i * static_cast<std::size_t>(m_srcChannels) + static_cast<std::size_t>(c)];
}

void fitInto(std::uint32_t width, std::uint32_t height, std::uint32_t maxSize,
             std::uint32_t& dstWidth, std::uint32_t& dstHeight) {
    dstWidth = width;
    dstHeight = height;
    const std::uint32_t longer = std::max(width, height);
    // An empty 0 × 0 size also returns here, so `longer` is never 0 as the divisor below.
    if (longer <= maxSize) return;
    auto scaled = [&](std::uint32_t side) {
        // Multiplied in 64 bits to avoid overflow. 4000 × 3000 into 256 gives 256 × 192; for 10000
        // × 1 the short side rounds to 0 and is raised to 1.
        const std::uint64_t v = (std::uint64_t{side} * maxSize + longer / 2) / longer;
        return static_cast<std::uint32_t>(std::max<std::uint64_t>(v, 1));
    };
    dstWidth = scaled(width);
    dstHeight = scaled(height);
}

} // namespace from
