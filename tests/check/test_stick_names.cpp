// start-check's warnings about names a copy onto a stick or a disc would refuse or merge.
#include <gtest/gtest.h>

#include "check/stick_names.h"
#include "check_medium.h"

namespace {

TEST(StickNames, NamesEveryFileSystemKeepsAndTheOnesItDoesNot) {
    // Refused are characters such as : ? and ", control characters, a dot or blank at the end,
    // bytes that are not UTF-8, and device names in any letter case even with an extension.
    // "Console.txt" only begins like one and is kept. Two literals are split before the b, which
    // would otherwise be read as a hex digit.
    const struct {
        const char* name;
        bool kept;
    } cases[] = {
        {"Abo.xls", true},
        {"\xC3\x9C"
         "bersicht 2025.ods",
         true}, // UTF-8
        {"Start.desktop", true},
        {"Ausgaben: 2025.ods", false},
        {"Frage?.txt", false},
        {"a\"b", false},
        {"Plan.", false},
        {"Plan ", false},
        {"con.txt", false},
        {"COM1", false},
        {"Console.txt", true},
        {"\xDC"
         "bersicht.ods",
         false}, // Latin-1
        {"a\tb", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(!check::stickNameFault(c.name), c.kept) << c.name;
    // The limit lies between 64 characters, still accepted, and 65.
    EXPECT_TRUE(check::stickNameFault(std::string(65, 'a')));
    EXPECT_FALSE(check::stickNameFault(std::string(64, 'a')));
}

TEST(StickNames, MediumAndShotsWarnOfRefusedNamesAndCaseTwins) {
    CheckMedium medium;
    medium.writeStartFiles("Vorlagen\r\n Abo [Abo.xls]\r\n");
    medium.write("Abo.xls", "a");
    // The twins must exist side by side, so the test needs a file system that tells letter case
    // apart.
    medium.write("ABO.XLS", "b");
    medium.write("Sub/Plan?.ods", "c");
    medium.write("shots/Abo.png", "d");
    medium.write("shots/abo.PNG", "e");
    const auto report = medium.check(false);
    std::vector<std::string> found;
    for (const auto& f : report.findings)
        if (f.kind.starts_with("stick-")) found.push_back(f.kind + " " + f.file);
    // Sorting makes the result independent of the listing order. Each pair is reported once, under
    // either of its spellings.
    std::sort(found.begin(), found.end());
    const std::vector<std::string> twins = {"stick-case-twins ABO.XLS", "stick-case-twins Abo.xls"};
    ASSERT_EQ(found.size(), 3u) << ::testing::PrintToString(found);
    EXPECT_TRUE(found[0] == twins[0] || found[0] == twins[1]);
    EXPECT_TRUE(found[1] == "stick-case-twins shots/Abo.png" ||
                found[1] == "stick-case-twins shots/abo.PNG");
    EXPECT_EQ(found[2], "stick-name Sub/Plan?.ods");
}

TEST(StickNames, ShotsBesideTheMediumAreListedOnceHoweverTheProgramFolderIsSpelt) {
    CheckMedium medium;
    medium.writeStartFiles("Vorlagen\r\n");
    // Creates the folder "Sub", without which the path through it could not be resolved.
    medium.write("Sub/keep", "");
    medium.write("shots/Plan?.png", "d");
    // The medium's own folder, reached through a folder below it.
    hostpath::setProgramFolder(medium.path() + "/Sub/../");
    const auto report = medium.check(false);
    std::size_t warned = 0;
    for (const auto& f : report.findings)
        warned += f.kind == "stick-name" && f.file == "shots/Plan?.png";
    // The two spellings of one folder must not make its shots count twice.
    EXPECT_EQ(warned, 1u);
}

} // namespace
