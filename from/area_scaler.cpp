// Integer area filter: a source pixel is dst units wide, an output pixel src units, so every
// weight is an exact integer and a whole output pixel weighs srcWidth × srcHeight.
#include "from/area_scaler.h"

#include <algorithm>

namespace from {
namespace {

std::uint64_t overlap(std::uint64_t aStart, std::uint64_t aEnd, std::uint64_t bStart,
                      std::uint64_t bEnd) {
    return std::min(aEnd, bEnd) - std::max(aStart, bStart);
}

// The hot loop: kept free of branches so the compiler turns it into vector code.
void accumulate(std::uint32_t* __restrict sums, const unsigned char* __restrict row,
                std::size_t count, std::uint32_t weight) {
    for (std::size_t i = 0; i < count; ++i)
        sums[i] += row[i] * weight;
}

} // namespace

AreaScaler::AreaScaler(std::uint32_t srcWidth, std::uint32_t srcHeight, int srcChannels,
                       std::uint32_t dstWidth, std::uint32_t dstHeight, int outChannels,
                       unsigned char* out)
    : m_srcWidth(srcWidth), m_srcHeight(srcHeight), m_dstWidth(dstWidth), m_dstHeight(dstHeight),
      m_srcChannels(srcChannels), m_outChannels(outChannels), m_out(out), m_spans(dstWidth),
      m_columnSums(static_cast<std::size_t>(srcWidth) * static_cast<std::size_t>(srcChannels)) {
    for (std::uint32_t j = 0; j < dstWidth; ++j) {
        const std::uint64_t start = std::uint64_t{j} * srcWidth, end = start + srcWidth;
        Span& s = m_spans[j];
        s.first = static_cast<std::uint32_t>(start / dstWidth);
        s.last = static_cast<std::uint32_t>((end - 1) / dstWidth);
        s.firstWeight = static_cast<std::uint32_t>(
            overlap(start, end, std::uint64_t{s.first} * dstWidth, (s.first + 1ull) * dstWidth));
        s.lastWeight = static_cast<std::uint32_t>(
            overlap(start, end, std::uint64_t{s.last} * dstWidth, (s.last + 1ull) * dstWidth));
    }
}

void AreaScaler::addRow(const unsigned char* row) {
    if (m_nextSrcRow >= m_srcHeight) return;
    const std::uint64_t start = std::uint64_t{m_nextSrcRow} * m_dstHeight;
    const std::uint64_t end = start + m_dstHeight;
    ++m_nextSrcRow;
    // A source row is never taller than an output row, so it touches at most two of them.
    for (std::uint64_t r = start / m_srcHeight; r * m_srcHeight < end; ++r) {
        const std::uint64_t rowStart = r * m_srcHeight, rowEnd = rowStart + m_srcHeight;
        accumulate(m_columnSums.data(), row, m_columnSums.size(),
                   static_cast<std::uint32_t>(overlap(start, end, rowStart, rowEnd)));
        if (end >= rowEnd) emitRow(static_cast<std::uint32_t>(r));
    }
}

void AreaScaler::emitRow(std::uint32_t outRow) {
    const std::uint64_t total = std::uint64_t{m_srcWidth} * m_srcHeight;
    unsigned char* out = m_out + std::size_t{outRow} * m_dstWidth * std::size_t(m_outChannels);
    const std::size_t step = static_cast<std::size_t>(m_srcChannels);
    for (const Span& s : m_spans) {
        for (int c = 0; c < m_outChannels; ++c) {
            const std::uint32_t* col = m_columnSums.data() + c;
            std::uint64_t sum = std::uint64_t{col[s.first * step]} * s.firstWeight;
            if (s.last != s.first) {
                std::uint64_t inner = 0;
                for (std::uint32_t x = s.first + 1; x < s.last; ++x)
                    inner += col[x * step];
                sum += inner * m_dstWidth + std::uint64_t{col[s.last * step]} * s.lastWeight;
            }
            *out++ = static_cast<unsigned char>((sum + total / 2) / total);
        }
    }
    std::fill(m_columnSums.begin(), m_columnSums.end(), 0u);
}

} // namespace from
