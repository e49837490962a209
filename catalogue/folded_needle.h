// One folded word, found in raw cp1252 text as fast as a plain byte search finds bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class FoldedNeedle {
public:
    static constexpr std::size_t npos = std::string_view::npos;

    /// `word` is folded (see folded::fold) and not empty.
    explicit FoldedNeedle(std::string word);

    /// Where the first occurrence of the word in `text` starts, at `from` or later, with the
    /// text's bytes folded; npos when there is none.
    std::size_t findIn(std::string_view text, std::size_t from = 0) const;
    /// Whether the folded text at `at` holds the word; `at` has size() bytes after it.
    bool matchesAt(const char* at) const;
    std::size_t size() const { return m_word.size(); }

private:
    // A cheap test of many positions at once: byte b may fold to the word's byte at `offset`
    // when (b | orMask) == target, or when b is 0x80 or above and acceptHigh is 0x80.
    struct Anchor {
        std::size_t offset;
        unsigned char orMask;
        unsigned char target;
        unsigned char acceptHigh;
    };
    static Anchor anchorFor(std::size_t offset, unsigned char folded);

    std::string m_word;
    Anchor m_first;
    Anchor m_second;
};
