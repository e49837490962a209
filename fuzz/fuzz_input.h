// What every fuzz target shares: size caps, option bytes, and the input handed over as a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

/// Ends the run as a finding when a property of the code under test does not hold.
inline void require(bool holds) {
    if (!holds) std::abort();
}

/// The input as bytes.
inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// The last byte of `input` as option bits, 0 for an empty input. The byte stays in the input:
/// the formats fuzzed this way ignore what follows their end.
inline unsigned optionByte(std::string_view input) {
    return input.empty() ? 0u : static_cast<unsigned char>(input.back());
}

/// Writes `bytes` to this process's one input file (rewritten for every input, removed at exit)
/// and returns its path, absolute, as the program would pass it.
std::string writeInputFile(std::string_view bytes);

} // namespace fuzz
