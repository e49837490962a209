// Decodes a PNG file into the packed grey or RGB rows of a memory block.
#pragma once

#include "platform/windows_types.h"

#include <cstdint>
#include <string_view>

namespace from {

/// A decoded picture: its block belongs to the receiver.
struct DecodedPicture {
    HGLOBAL pixels = nullptr;
    std::uint32_t width = 0, height = 0;
    int format = 0; ///< 0: RGB, 1: grey
};

/// Decodes the PNG at the program path `programPath`; scaled to fit `maxSize` × `maxSize`
/// when `maxSize` > 0. Returns 0 and fills `picture`, or a non-zero error (no block).
int readPng(std::string_view programPath, std::uint32_t maxSize, DecodedPicture& picture);

} // namespace from
