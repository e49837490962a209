// Pictures embedded in RTF: the bytes of a \pict group and how large to show them.
#pragma once

#include <QImage>
#include <optional>
#include <string>
#include <string_view>

namespace rtf {

/// What a \pict group says about its picture, and its bytes as far as they have been read.
struct Picture {
    enum class Format { Other, Png, Jpeg } format = Format::Other;
    std::string bytes;
    int pendingNibble = -1;
    int goalWidth = 0; // twips
    int goalHeight = 0;
    int scaleX = 100; // percent
    int scaleY = 100;

    /// Adds the hex digits of `text` to the bytes; other characters are ignored.
    void addHex(std::string_view text);
};

/// A decoded picture and its shown size in pixels.
struct ShownPicture {
    QImage image;
    double width = 0;
    double height = 0;
};

/// Decodes PNG and JPEG pictures within sane limits; nullopt for other formats, broken data
/// and pictures too large to hold.
std::optional<ShownPicture> decodePicture(const Picture& picture);

} // namespace rtf
