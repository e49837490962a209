// tree.dat as its author wrote it in UTF-8, turned into the cp1252 the window reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace check {

/// A line that cp1252 cannot hold: bytes that are no UTF-8, or characters without a cp1252
/// code (UTF-8, each at most once, in order of appearance).
struct UnwritableLine {
    int line; ///< counted from 1, as the loaders cut lines
    bool notUtf8;
    std::vector<std::string> characters;
};

struct Utf8Catalogue {
    std::string text; ///< cp1252, line ends as written; each unwritable character is a '?'
    std::vector<UnwritableLine> faults;
};

/// Converts `utf8` (a leading byte-order mark is the encoding's signature and goes) line by
/// line. Whatever follows a NUL is kept as it is: the loaders never read past one.
Utf8Catalogue catalogueFromUtf8(std::string_view utf8);

} // namespace check
