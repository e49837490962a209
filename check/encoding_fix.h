// --fix-encoding: cp1252 copies of start-up files saved as UTF-8.
#pragma once

#include <ostream>

namespace check {

/// For each of tree.dat, start.inf and a plain-text tips.rtf in the current folder that is
/// UTF-8 with non-ASCII characters, writes "<name>.cp1252" beside it: the same text in cp1252,
/// without a byte-order mark. The file itself is left as it is. A character that cp1252 cannot
/// hold is named with its line on `err`, and no copy of that file is written.
/// Returns the exit status: 0 when every such file got its copy (or none needed one), 2 when
/// one could not be converted or written.
int fixEncoding(std::ostream& out, std::ostream& err);

} // namespace check
