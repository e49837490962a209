// Fuzzes the frame reader: BMP files through the toolkit's checks and Qt's reader, then the
// preview copied into the frame as the preview does.
// Input: the bytes of a quer.bmp or hoch.bmp; its last byte chooses the frame's rectangle.
#include "fuzz/fuzz_input.h"
#include "toolkit/bitmap_copy.h"
#include "toolkit/bitmap_file.h"
#include "toolkit/toolkit_error.h"

#include <QImage>
#include <cstdlib>

namespace {

// Frames are 300 × 210 pixels, some 190 KB as 24-bit BMPs; 1 MiB leaves room for any depth.
constexpr std::size_t kMaxInput = 1u << 20;
constexpr unsigned kPortraitFlag = 0x01;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::bytesOf(data, size);
    if (input.size() > kMaxInput) return 0;
    const std::string path = fuzz::writeInputFile(input);
    QImage frame;
    try {
        frame = loadBitmapFile(path);
    } catch (const ToolkitError&) {
        return 0; // "Stream-Lesefehler" or "Bitmap ist ungültig": the error box
    }
    if (frame.isNull() || frame.format() != QImage::Format_RGB32) std::abort();
    const bool portrait = fuzz::optionByte(input) & kPortraitFlag;
    const QRect area = portrait ? QRect(0, 0, 210, 300) : QRect(0, 0, 300, 210);
    QImage preview(area.size(), QImage::Format_RGB888);
    preview.fill(Qt::red);
    copyBitmapRect(preview, frame, area);
    return 0;
}
