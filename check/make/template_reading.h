// A template's bytes, read as every outside file is: without waiting on it, plain files only,
// up to a bound.
#pragma once

#include <cstdint>
#include <string>

namespace make {

/// Far beyond any real template; a larger one is refused without being read, by the copy,
/// the archive and the previews alike.
inline constexpr std::uint64_t kLargestTemplate = 1ull << 30;

/// The bytes of the host file `hostPath`. Throws std::runtime_error with the reason in words
/// when it is a folder, a FIFO or device, larger than `limit`, or cannot be read.
std::string readTemplate(const std::string& hostPath, std::uint64_t limit = kLargestTemplate);

} // namespace make
