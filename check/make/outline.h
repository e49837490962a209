// tree.txt: the author's own outline of the catalogue, in UTF-8 with tree.dat's indentation.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace make {

struct OutlineLine {
    int line = 0;                    ///< counted from 1 in the file
    int level = 0;                   ///< one a leading blank or tab
    std::string text;                ///< UTF-8, as written after the indentation
    std::optional<std::string> file; ///< the template's file name between "[" and "]"
};

/// The entries of tree.txt's bytes: UTF-8 with or without a byte-order mark, lines ending in
/// CR, LF or CR LF, blank lines left out. Each leading blank or tab is one level; a line may be
/// at most one level deeper than the one before, the first one at the top. A line that names a
/// file ("Text [File]") names a template by its file name, without a folder. Throws MakeError
/// naming tree.txt and the line of the first fault.
std::vector<OutlineLine> parseOutline(std::string_view bytes);

} // namespace make
