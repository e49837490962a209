// Fuzzes From_PNGReadImage: PNG decoding, alpha composition, 16-bit narrowing, scaling down.
// Input: a PNG file; its last byte chooses whether and how far the picture is scaled.
#include "from/block_calls.h"
#include "fuzz/fuzz_input.h"

#include <cstdlib>

namespace {

// Compressed pictures this large only slow the search down; bombs fit well below it.
constexpr std::size_t kMaxInput = 1u << 20;
constexpr unsigned kScaleFlag = 0x01;
// Fit sizes from 1 to 128, the program's 300 being one of many.
constexpr unsigned kFitMask = 0x7F;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::bytesOf(data, size);
    if (input.empty() || input.size() > kMaxInput) return 0;
    const unsigned options = fuzz::optionByte(input);
    const std::int32_t scale = (options & kScaleFlag) ? 1 : 0;
    const std::int32_t fit =
        (options >> 1) & kFitMask ? static_cast<std::int32_t>((options >> 1) & kFitMask) : 300;

    const std::string path = fuzz::writeInputFile(input);
    HGLOBAL pixels = nullptr;
    std::int32_t unused = -7, width = -1, height = -1, format = -1;
    if (From_PNGReadImage(path.c_str(), &pixels, &unused, &width, &height, &format, scale, fit) !=
        0) {
        // A refusal hands nothing over and leaves the variables alone.
        if (pixels || width != -1 || height != -1 || format != -1) std::abort();
        return 0;
    }
    if (unused != -7 || width <= 0 || height <= 0 || (format != 0 && format != 1)) std::abort();
    if (scale && (width > fit || height > fit)) std::abort();
    const SIZE_T needed = SIZE_T(width) * SIZE_T(height) * (format == 0 ? 3 : 1);
    if (GlobalSize(pixels) < needed) std::abort();
    const auto* bytes = static_cast<const unsigned char*>(GlobalLock(pixels));
    unsigned sum = 0;
    for (SIZE_T i = 0; i < needed; ++i)
        sum += bytes[i];
    (void)sum;
    GlobalUnlock(pixels);
    GlobalFree(pixels);
    return 0;
}
