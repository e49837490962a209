// Program paths to host paths: separators, drives, cp1252, letter case, file existence.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/host_path.h"
#include "platform/listing_cache.h"
#include "platform/medium_folder.h"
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

namespace {

// The home and the program folder are host bytes: neither UTF-8 nor Latin-1 names are decoded
// as cp1252 again; only the program's own text after them is.
TEST(HostPath, HostFoldersStayBytesAndOnlyTheProgramsTextIsConverted) {
    for (const std::string home : {"/home/j\xC3\xBCrgen", "/home/j\xFCrgen"}) {
        setenv("HOME", home.c_str(), 1);
        EXPECT_EQ(*hostpath::toHost("c:\\programme\\\xC4nderung.xls"),
                  home + "/programme/\xC3\x84nderung.xls");
    }
    for (const std::string folder :
         {"/media/m\xFF/", "/media/Kurs \xC3\xA4/", "/media/\xE2\x86\x92/"}) {
        hostpath::setProgramFolder(folder);
        EXPECT_EQ(hostpath::programFolderOnHost(), folder);
        EXPECT_EQ(*hostpath::toHost(hostpath::programFolder() + "shots\\\xC4.png"),
                  folder + "shots/\xC3\x84.png");
    }
    hostpath::setProgramFolder({});
    EXPECT_TRUE(hostpath::fileExists(hostpath::programFolder() + "test_platform"));
}

// A folder name cp1252 cannot write reaches program paths as its bytes (as the program folder
// does where another library built the path): such a path still names the folder.
TEST(HostPath, FolderNamesOutsideCp1252AreFoundByTheirBytes) {
    TempFolder folder;
    for (const std::string name : {"m\xFF", "\xE2\x86\x92"}) {
        const std::filesystem::path file = folder.path() + "/" + name + "/Tree.dat";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "x";
        EXPECT_TRUE(hostpath::fileExists(folder.path() + "/" + name + "\\tree.dat")) << name;
    }
}

// Media mounted by the desktop: the folders with a catalogue, in any letter case, and only those.
TEST(MountedMedia, FoldersWithACatalogueInAnyLetterCase) {
    TempFolder folder;
    // Written as bytes: a name that is not UTF-8 would not survive a QString.
    for (const std::string name :
         {"user/STICK/TREE.DAT", "user/Kurs \xFF/tree.dat", "user/empty/tips.rtf",
          "user/folder/tree.dat/inside", "run/DVD/tree.dat"}) {
        const std::filesystem::path file = folder.path() + "/" + name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    const auto media = mediumfolder::mediaBelow(
        {folder.path() + "/user", folder.path() + "/run", folder.path() + "/none"});
    EXPECT_EQ(media, (std::vector<std::string>{folder.path() + "/run/DVD",
                                               folder.path() + "/user/Kurs \xFF",
                                               folder.path() + "/user/STICK"}));
}

} // namespace
