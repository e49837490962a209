// The folded word search: two bytes of the word tested at 16 positions at once, the whole word
// only where both may match.
#include "catalogue/folded_needle.h"

#include <cstdint>
#include <cstring>

#include "catalogue/folded_text.h"

namespace {

// Sixteen bytes at once, as every 64-bit processor the program runs on has them.
using Bytes = signed char __attribute__((vector_size(16)));

Bytes load(const char* at) {
    Bytes v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

Bytes splat(unsigned char byte) {
    return Bytes{} + static_cast<signed char>(byte);
}

// Bit i set when lane i is negative.
std::uint32_t laneBits(Bytes lanes) {
    const Bytes ones = (lanes >> 7) & 1;
    std::uint64_t words[2];
    std::memcpy(words, &ones, sizeof words);
    return static_cast<std::uint32_t>((words[0] * 0x0102040810204080ULL) >> 56) |
           static_cast<std::uint32_t>((words[1] * 0x0102040810204080ULL) >> 56) << 8;
}

// How often a folded byte starts a German word's letters, roughly: the rarer, the fewer
// positions pass the cheap test. Digits and punctuation are rarer still.
int commonness(unsigned char folded) {
    static constexpr char kByFrequency[] = "enisratdhulcgmobwfkzpvjyxq";
    if (folded == ' ') return 40;
    const char* found = std::strchr(kByFrequency, folded);
    if (folded != 0 && found) return 10 + static_cast<int>(found - kByFrequency);
    return folded >= 0x80 ? 30 : 0;
}

} // namespace

FoldedNeedle::Anchor FoldedNeedle::anchorFor(std::size_t offset, unsigned char folded) {
    const bool letter = folded >= 'a' && folded <= 'z';
    return {offset, static_cast<unsigned char>(letter ? 0x20 : 0), folded,
            static_cast<unsigned char>(folded::hasAccentedForms(folded) ? 0x80 : 0)};
}

FoldedNeedle::FoldedNeedle(std::string word) : m_word(std::move(word)) {
    // The two rarest bytes of the word, the last one on a tie: a word's end varies most.
    const auto rank = [this](std::size_t at) {
        return commonness(static_cast<unsigned char>(m_word[at]));
    };
    std::size_t first = m_word.size() - 1;
    for (std::size_t at = m_word.size(); at-- > 0;)
        if (rank(at) < rank(first)) first = at;
    std::size_t second = npos;
    for (std::size_t at = m_word.size(); at-- > 0;)
        if (at != first && (second == npos || rank(at) < rank(second))) second = at;
    if (second == npos) second = first;
    m_first = anchorFor(first, static_cast<unsigned char>(m_word[first]));
    m_second = anchorFor(second, static_cast<unsigned char>(m_word[second]));
}

bool FoldedNeedle::matchesAt(const char* at) const {
    for (std::size_t i = 0; i < m_word.size(); ++i)
        if (folded::fold(static_cast<unsigned char>(at[i])) !=
            static_cast<unsigned char>(m_word[i]))
            return false;
    return true;
}

std::size_t FoldedNeedle::findIn(std::string_view text, std::size_t from) const {
    const std::size_t n = m_word.size();
    if (text.size() < n || from > text.size() - n) return npos;
    const std::size_t last = text.size() - n; // the last position the word can start at
    const char* base = text.data();
    const Bytes orA = splat(m_first.orMask), targetA = splat(m_first.target),
                highA = splat(m_first.acceptHigh);
    const Bytes orB = splat(m_second.orMask), targetB = splat(m_second.target),
                highB = splat(m_second.acceptHigh);
    // Lane i stands for the word starting at `at + i`: negative where both bytes may fit.
    const auto maybe = [&](std::size_t start) {
        const Bytes a = load(base + start + m_first.offset);
        const Bytes b = load(base + start + m_second.offset);
        return (((a | orA) == targetA) | (a & highA)) & (((b | orB) == targetB) | (b & highB));
    };
    std::size_t at = from;
    for (; at <= last && last - at >= 31; at += 32) {
        const std::uint32_t bits = laneBits(maybe(at)) | laneBits(maybe(at + 16)) << 16;
        for (std::uint32_t left = bits; left != 0; left &= left - 1) {
            const std::size_t start = at + static_cast<std::size_t>(__builtin_ctz(left));
            if (matchesAt(base + start)) return start;
        }
    }
    for (; at <= last; ++at)
        if (matchesAt(base + at)) return at;
    return npos;
}
