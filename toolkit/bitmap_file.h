// BMP picture files loaded as the toolkit's image controls load them.
#pragma once

#include <QImage>
#include <string_view>

/// The BMP picture in the file that `programPath` names (relative: the current folder), as an
/// opaque 32-bit image (QImage::Format_RGB32) whatever the file's depth. The file is only read.
/// Throws ToolkitError "Datei %s kann nicht geöffnet werden. %s" when it cannot be opened or is
/// no regular file, "Zu wenig Arbeitsspeicher" when it is larger than 64 MiB, "Stream-Lesefehler"
/// when it ends before its headers do or cannot be read, and "Bitmap ist ungültig" when it is
/// not a BMP picture that can be decoded.
QImage loadBitmapFile(std::string_view programPath);

/// True when `bytes` end before the BMP file header and the info header it announces.
bool endsBeforeBitmapHeader(std::string_view bytes);
