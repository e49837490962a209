// A template's preview picture as the library decodes it.
#pragma once

#include <QImage>
#include <string>

/// The PNG at `previewFile` (a program path), decoded by From_PNGReadImage (scaled down to fit
/// `largestSide` × `largestSide`): an image over the library's packed rows, red, green, blue
/// (QImage::Format_RGB888) or grey (QImage::Format_Grayscale8), that holds the library's block
/// and releases it when its last copy is gone. A null image, the block already released, when
/// the library cannot decode the file, hands over a format other than colour (0) or grey (1),
/// an empty picture, or a block too small for the picture it describes.
QImage decodePreview(const std::string& previewFile, int largestSide);
