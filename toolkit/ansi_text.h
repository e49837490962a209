// 8-bit text rules: substrings with positions from 1, ASCII-only upper-casing, display edge.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace ansi {

/// The substring of `text` that starts at `position` (counted from 1) and has `count` bytes.
/// A start past the end, or a count of zero or less, gives an empty string; a count that runs
/// past the end stops there.
std::string copy(std::string_view text, long long position, long long count);

/// Position (from 1) of the first `c` in `text`, 0 when there is none.
long long pos(char c, std::string_view text);

/// `text` with a to z upper-cased; no other byte changes.
std::string upperAscii(std::string_view text);

/// True when `needle` occurs in `haystack`, both upper-cased with ASCII rules.
bool containsIgnoringCase(std::string_view haystack, std::string_view needle);

/// cp1252 text for display.
QString toDisplay(std::string_view text);

/// Text typed on the display as cp1252; nullopt when it holds a character cp1252 lacks.
std::optional<std::string> fromDisplay(const QString& text);

} // namespace ansi
