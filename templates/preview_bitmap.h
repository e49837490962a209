// A template's preview picture decoded by the library into a 24-bit bitmap.
#pragma once

#include <QImage>
#include <string>

/// The PNG at `previewFile` (a program path), decoded by From_PNGReadImage (scaled down to fit
/// `largestSide` × `largestSide`) and written into a 24-bit bitmap, blue, green, red. A null image
/// when the library cannot decode it, hands over a format other than colour (0) or grey (1), an
/// empty picture, or a block too small for the picture it describes. The library's block is
/// released before this returns, whatever the outcome.
QImage decodePreview(const std::string& previewFile, int largestSide);
