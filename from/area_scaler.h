// Scales a picture down with an area filter as its rows arrive, so it is never held whole.
#pragma once

#include <cstdint>
#include <vector>

namespace from {

/// Each output pixel is the mean of the source area it covers, partly covered source pixels
/// weighted by their share. Source rows have `srcChannels` bytes a pixel; the first
/// `outChannels` of them are scaled into `out`, packed rows of `dstWidth` × `outChannels`.
class AreaScaler {
public:
    AreaScaler(std::uint32_t srcWidth, std::uint32_t srcHeight, int srcChannels,
               std::uint32_t dstWidth, std::uint32_t dstHeight, int outChannels,
               unsigned char* out);

    /// Adds the next source row, from the top.
    void addRow(const unsigned char* row);

private:
    struct Span {
        std::uint32_t first = 0, last = 0; ///< source columns it covers
        std::uint32_t firstWeight = 0, lastWeight = 0;
    };
    void emitRow(std::uint32_t outRow);

    std::uint32_t m_srcWidth, m_srcHeight, m_dstWidth, m_dstHeight;
    int m_srcChannels, m_outChannels;
    unsigned char* m_out;
    std::uint32_t m_nextSrcRow = 0;
    std::vector<Span> m_spans;
    std::vector<std::uint32_t> m_columnSums; ///< weighted sums of the rows of one output row
};

} // namespace from
