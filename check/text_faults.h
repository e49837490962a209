// Faults in 8-bit text files that the loaders take as they are: a byte-order mark, a NUL.
#pragma once

#include <string_view>

namespace check {

/// True when `text` starts with the UTF-8 byte-order mark.
bool startsWithByteOrderMark(std::string_view text);

/// The line (from 1, as textlines cuts) on which the first NUL stands, 0 when there is none:
/// the loaders stop reading there.
int lineOfFirstNul(std::string_view text);

} // namespace check
