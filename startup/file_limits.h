// The largest start-up files read: far beyond any real medium, well below what would exhaust
// memory when a medium holds a sparse or endless file in their place.
#pragma once

#include <cstdint>

/// tree.dat: a catalogue of a million entries is a few dozen MiB.
inline constexpr std::uint64_t CatalogueFileLimit = std::uint64_t{1} << 30;
/// start.inf: a handful of lines.
inline constexpr std::uint64_t OptionsFileLimit = std::uint64_t{1} << 30;
/// tips.rtf: its text is laid out whole in the tips view before the window appears, which
/// takes about 0.1 s and 6 MB of memory for each MB of text; a hundred pages are 300 KB.
inline constexpr std::uint64_t TipsFileLimit = std::uint64_t{8} << 20;
