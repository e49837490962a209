// Program paths to host paths: separators, drives, cp1252, letter case, file existence.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/host_path.h"
#include "platform/listing_cache.h"
#include "support/temp_folder.h"

namespace {

TEST(HostPath, TranslatesWithoutTouchingTheDisk) {
    setenv("HOME", "/home/anna", 1);
    struct {
        const char* program;
        const char* host; // nullptr: names nothing
    } cases[] = {
        {"tree.dat", "tree.dat"},
        {"Vorlagen\\Sub\\Abo.xls", "Vorlagen/Sub/Abo.xls"},
        {"c:\\programme\\mustervorlagen\\Abo.xls", "/home/anna/programme/mustervorlagen/Abo.xls"},
        {"C:\\", "/home/anna/"},
        {"c:x", "/home/anna/x"},
        {"D:\\Vorlagen\\Abo.xls", nullptr},
        {"/abs/\xC4nderung.txt", "/abs/\xC3\x84nderung.txt"},
        {"", ""}};
    for (const auto& c : cases) {
        const auto host = hostpath::toHost(c.program);
        if (c.host) {
            ASSERT_TRUE(host) << c.program;
            EXPECT_EQ(*host, c.host);
        } else {
            EXPECT_FALSE(host) << c.program;
        }
    }
}

TEST(HostPath, FolderAndFileNameParts) {
    EXPECT_EQ(hostpath::folderPart("c:\\a\\b.xls"), "c:\\a\\");
    EXPECT_EQ(hostpath::fileNamePart("c:\\a\\b.xls"), "b.xls");
    EXPECT_EQ(hostpath::fileNamePart("D:Abo.xls"), "Abo.xls");
    EXPECT_EQ(hostpath::fileNamePart("x/y\\"), "");
    EXPECT_EQ(hostpath::folderPart("Abo.xls"), "");
}

// The same look-ups answer alike straight from the disk and through a listing cache.
TEST(HostPath, FindsFilesWhateverTheirLetterCaseWithAndWithoutTheListingCache) {
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "listing cache" : "disk");
        TempFolder folder;
        folder.write("Vorlagen/Sub/\xC3\x84nderung.XLS", "x"); // UTF-8 on disk
        folder.write("exact.txt", "x");
        std::optional<hostpath::ListingCache> listings;
        if (cached) listings.emplace();
        // cp1252 in the program
        EXPECT_TRUE(hostpath::fileExists("vorlagen\\SUB\\\xE4nderung.xls"));
        EXPECT_EQ(*hostpath::resolve("VORLAGEN\\sub\\\xC4NDERUNG.xls"),
                  "Vorlagen/Sub/\xC3\x84nderung.XLS");
        EXPECT_TRUE(hostpath::fileExists("exact.txt"));
        EXPECT_TRUE(hostpath::fileExists(folder.path() + "/EXACT.TXT"));
        EXPECT_FALSE(hostpath::fileExists("Vorlagen")) << "a folder is not a file";
        EXPECT_FALSE(hostpath::fileExists("missing.txt"));
        EXPECT_FALSE(hostpath::fileExists("nowhere\\missing.txt"));
        EXPECT_FALSE(hostpath::fileExists(""));
        EXPECT_FALSE(hostpath::fileExists("Vorlagen\\"));
        folder.write("later.txt", "x");
        EXPECT_EQ(hostpath::fileExists("later.txt"), !cached)
            << "the cache reads a folder once while it lives";
    }
}

TEST(HostPath, ProgramFolderEndsInASeparator) {
    const std::string folder = hostpath::programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(hostpath::fileExists(folder + "test_platform"));
}

TEST(HostPath, AbsoluteUsesTheCurrentFolder) {
    TempFolder folder;
    EXPECT_EQ(hostpath::absolute("tree.dat"), QDir::currentPath().toStdString() + "/tree.dat");
    EXPECT_EQ(hostpath::absolute("/x/y"), "/x/y");
}

} // namespace
