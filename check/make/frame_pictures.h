// The frames previews are drawn into, made from the window's background, carried by start-make.
#pragma once

#include <string>

namespace make {

/// The bytes of "quer.bmp" or "hoch.bmp".
std::string framePicture(const std::string& name);

} // namespace make
