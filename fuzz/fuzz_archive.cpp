// Fuzzes the archive calls: opening a ZIP, looking a name up and retrieving entries.
// Input: the archive's bytes, then the lookup text, then one byte with the lookup's length.
#include "from/block_calls.h"
#include "fuzz/fuzz_input.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Larger archives find nothing new; they only make each run slower.
constexpr std::size_t kMaxInput = 1u << 20;
constexpr unsigned kLookupLengthMask = 0x3F;
// Indices tried besides the one found: the first entries and some past the end.
constexpr std::int32_t kIndicesTried = 8;

void retrieve(std::int32_t archive, std::int32_t index) {
    HGLOBAL block = From_RetrieveFile(archive, index);
    if (!block) return; // too big to hold: the program reports it as out of memory
    const SIZE_T size = GlobalSize(block);
    const auto* bytes = static_cast<const unsigned char*>(GlobalLock(block));
    // Reading every byte lets the sanitizer see a block shorter than its size.
    unsigned sum = 0;
    for (SIZE_T i = 0; i < size; ++i)
        sum += bytes[i];
    if (size > 0 && !bytes) std::abort();
    (void)sum;
    GlobalUnlock(block);
    GlobalFree(block);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input = fuzz::bytesOf(data, size);
    if (input.empty() || input.size() > kMaxInput) return 0;
    const std::size_t lookupLength =
        std::min<std::size_t>(fuzz::optionByte(input) & kLookupLengthMask, input.size() - 1);
    const std::string lookup(input.substr(input.size() - 1 - lookupLength, lookupLength));
    input.remove_suffix(lookupLength + 1);

    const std::string path = fuzz::writeInputFile(input);
    const std::int32_t archive = From_OpenFile(path.c_str());
    const std::int32_t found = From_FindFirstFile(archive, lookup.c_str());
    if (found < -1) std::abort();
    if (found >= 0) retrieve(archive, found);
    for (std::int32_t index = 0; index < kIndicesTried; ++index)
        retrieve(archive, index);
    if (From_CloseFile(archive) != 0 && archive != 0) std::abort();
    return 0;
}
