// from.h leaves the global namespace of a C++ caller to the caller: the caller's own HGLOBAL,
// BOOL, SIZE_T, SW_SHOW and GlobalLock mean what the caller says, and the library's block
// calls are from::GlobalLock and so on.
#include <gtest/gtest.h>

#include <string>

#include "from/from.h"
#include "test_paths.h"

using HGLOBAL = std::string;
using BOOL = bool;
using SIZE_T = char;
constexpr int SW_SHOW = 3;
static_assert(sizeof(SIZE_T) == 1 && sizeof(BOOL) == sizeof(bool));
int GlobalLock(const std::string& text) {
    return static_cast<int>(text.size());
}

TEST(FromHeader, KeepsWindowsNamesOutOfTheCallersNamespace) {
    EXPECT_EQ(GlobalLock(HGLOBAL("abc")), SW_SHOW);
    const int32_t archive = From_OpenFile(START_TEST_DATA_DIR "/from/zip/zip_deflate.zip");
    void* block = From_RetrieveFile(archive, From_FindFirstFile(archive, "Sub\\Abo.xls"));
    From_CloseFile(archive);
    ASSERT_NE(block, nullptr);
    const auto* bytes = static_cast<const char*>(from::GlobalLock(block));
    EXPECT_EQ(std::string(bytes, from::GlobalSize(block)), "abo in sub");
    EXPECT_EQ(from::GlobalUnlock(block), 0);
    EXPECT_EQ(from::GlobalFree(block), nullptr);
}
