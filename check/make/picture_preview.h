// Previews of pictures and PDF pages: the framed image, ready to be written.
#pragma once

#include <QImage>
#include <string>

namespace make {

/// The PNG or JPEG picture `hostPath` in its frame. Throws std::runtime_error with the reason.
QImage framedPicture(const std::string& hostPath);

/// The SVG drawing `hostPath` in its frame, drawn at the frame's resolution. An SVG that
/// names picture files outside itself is refused: they could be anything on the machine.
QImage framedDrawing(const std::string& hostPath);

/// The first page of the PDF file `hostPath` in its frame, rendered at the frame's resolution.
QImage framedPdfPage(const std::string& hostPath);

} // namespace make
