// Tests ExtractAndOpen's paths that open a copy, and those that stay silent.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../shell/desktop_sandbox.h"
#include "extraction_fixture.h"
#include "templates/extract_and_open.h"

namespace {

namespace fs = std::filesystem;

using ExtractAndOpenTest = ExtractionTest;

// Extracts `lookup` and returns the path the recording application was asked to open.
std::string extractAndRecord(const std::string& archive, const std::string& lookup) {
    // The record must be emptied before the extraction, or the wait below could return the
    // document of an earlier call in the same test.
    sandbox::clearRecord();
    extractAndOpenFrom(archive, lookup);
    const auto record = sandbox::waitForRecord();
    return record ? record->document : std::string("(not opened)");
}

TEST_F(ExtractAndOpenTest, WritesTheEntryIntoTheFolderAndOpensTheCopy) {
    // The explicit length of 8 keeps the bytes behind the NUL, where the plain constructor would
    // stop after "PK". The CR LF pair and the 0x1A would show up any text conversion on the way to
    // the copy.
    const std::string binary("PK\0\x01\xff\r\n\x1a", 8);
    // The UTF-8 name is split into two literals because "b" is a hex digit and would otherwise be
    // read as part of the `\x9C` escape.
    const std::string archive = makeArchive({{"Abo.startrec", binary},
                                             {"Verein/Mitglied.startrec", "Mitglieder\r\n"},
                                             {"\xC3\x9C"
                                              "bersicht.startrec",
                                              "umlaut"}});
    struct Case {
        const char* name;
        std::string lookup;
        std::string copy; // host name in the copies folder
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"bare template name", "Abo.startrec", "Abo.startrec", binary},
        {"whole path with a template folder", "D:\\Vorlagen\\Abo.startrec", "Abo.startrec", binary},
        {"subfolder: the file-name part names the copy", "Vorlagen\\Verein\\Mitglied.startrec",
         "Mitglied.startrec", "Mitglieder\r\n"},
        {"cp1252 name becomes a UTF-8 file name",
         "\xDC"
         "bersicht.startrec",
         "\xC3\x9C"
         "bersicht.startrec",
         "umlaut"},
    };
    // Nothing has made the folder yet, so its presence later shows that the extraction creates the
    // whole path itself.
    ASSERT_FALSE(fs::exists(home() / "programme"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(extractAndRecord(archive, c.lookup), (copies() / c.copy).string());
        EXPECT_EQ(readFile(copies() / c.copy), c.bytes);
    }
    // The copies lie flat in one folder: `Verein` from the archive is not recreated, and no
    // numbered or temporary file is left beside them.
    EXPECT_EQ(copyNames(), (std::set<std::string>{"Abo.startrec", "Mitglied.startrec",
                                                  "\xC3\x9C"
                                                  "bersicht.startrec"}));
    EXPECT_TRUE(screen.dialogs.empty());
}

// The shell is asked to open the empty copy: its type has no application here, so the shell's
// answer shows as the warning.
TEST_F(ExtractAndOpenTest, EmptyEntryGivesAnEmptyCopyThatIsOpened) {
    const std::string archive = makeArchive({{"Leer.startnone", ""}});
    // This file stands in for one the program did not write. Its bytes differ from the empty
    // entry, so it has to move to "Leer (1).startnone" instead of being overwritten.
    writeFile(copies() / "Leer.startnone", "vorher");
    extractAndOpenFrom(archive, "Leer.startnone");
    EXPECT_EQ(readFile(copies() / "Leer.startnone"), "");
    EXPECT_EQ(readFile(copies() / "Leer (1).startnone"), "vorher");
    // ASSERT ends the test here when no dialog was recorded, since `front()` on an empty container
    // is undefined.
    ASSERT_EQ(screen.dialogs.size(), 1u);
    EXPECT_EQ(screen.dialogs.front().caption, QStringLiteral("Warnung"));
}

TEST_F(ExtractAndOpenTest, NoArchiveOrNoEntryDoesNothing) {
    const std::string archive = makeArchive({{"Abo.startnone", "abo"}});
    extractAndOpenFrom((home() / "fehlt" / "vorlagen.dat").string(), "Abo.startnone");
    extractAndOpenFrom(archive, "Fehlt.startnone");
    extractAndOpenFrom(archive, "");
    extractAndOpenFrom(home().string(), "Abo.startnone"); // a folder is no archive
    // Not even the folder of the copies may appear: a lookup that finds nothing has to end before
    // anything is created on disk.
    EXPECT_FALSE(fs::exists(home() / "programme"));
    EXPECT_TRUE(screen.dialogs.empty());
}

TEST_F(ExtractAndOpenTest, SameFileNamePartReplacesTheCopyOfTheOtherEntry) {
    // Both entries end in the same file name, and a copy is named by that part alone, so they
    // compete for one path.
    const std::string archive =
        makeArchive({{"A/Abo.startrec", "aus A"}, {"B/Abo.startrec", "aus B"}});
    const std::string copy = (copies() / "Abo.startrec").string();

    EXPECT_EQ(extractAndRecord(archive, "A\\Abo.startrec"), copy);
    // The repeat meets a copy with identical bytes. Keeping it would leave "Abo (1).startrec"
    // behind, which the name check below would catch.
    EXPECT_EQ(extractAndRecord(archive, "A\\Abo.startrec"), copy);
    EXPECT_EQ(copyNames(), std::set<std::string>{"Abo.startrec"}) << "identical copy replaced";

    EXPECT_EQ(extractAndRecord(archive, "B\\Abo.startrec"), copy);
    EXPECT_EQ(readFile(copy), "aus B");
    // The other entry's copy holds other bytes, but it is still the program's own, unchanged.
    EXPECT_EQ(copyNames(), std::set<std::string>{"Abo.startrec"}) << "unchanged copy replaced";
}

TEST_F(ExtractAndOpenTest, CopyTheUserChangedIsKeptUnderAFreeName) {
    const std::string archive = makeArchive({{"Abo.startrec", "Vorlage"}});
    writeFile(copies() / "Abo.startrec", "vom Benutzer geändert");
    // The first number is already taken, so the user's file must go on to "(2)" and this older one
    // must stay as it is.
    writeFile(copies() / "Abo (1).startrec", "noch älter");

    EXPECT_EQ(extractAndRecord(archive, "Abo.startrec"), (copies() / "Abo.startrec").string());
    EXPECT_EQ(readFile(copies() / "Abo.startrec"), "Vorlage");
    EXPECT_EQ(readFile(copies() / "Abo (1).startrec"), "noch älter");
    EXPECT_EQ(readFile(copies() / "Abo (2).startrec"), "vom Benutzer geändert");
    // Three names are the new copy and the two kept files, so nothing else was left in the folder.
    EXPECT_EQ(copyNames().size(), 3u);
}

} // namespace
