// The natural order of names and the parsing of tree.txt, as tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "check/make/make_error.h"
#include "check/make/natural_order.h"
#include "check/make/outline.h"

namespace {

// Case is folded and digit runs compare by value, so 9 comes before 10 although the character '1'
// is below '9'. The table also pins that equal numbers put the shorter run first ("2" before
// "02"), that a blank sorts before a dot ("brief 10.odt" before "Brief.odt"), and that "Ü", whose
// first UTF-8 byte lies above ASCII, comes after "zettel".
TEST(NaturalOrder, SortsAsPeopleCount) {
    std::vector<std::string> names = {"brief 10.odt", "Brief 2.odt", "brief 1.odt", "Anlage",
                                      "Brief 02.odt", "Übersicht",   "zettel",      "Brief.odt",
                                      "a9b",          "a10a"};
    std::sort(names.begin(), names.end(), make::naturalLess);
    const std::vector<std::string> expected = {
        "a9b",          "a10a",         "Anlage",    "brief 1.odt", "Brief 2.odt",
        "Brief 02.odt", "brief 10.odt", "Brief.odt", "zettel",      "Übersicht"};
    EXPECT_EQ(names, expected);
    EXPECT_NE(make::naturalCompare("abc", "ABC"), 0); // a total order: ties by bytes
    EXPECT_EQ(make::naturalCompare("abc", "abc"), 0);
}

TEST(Outline, ReadsLevelsAndFiles) {
    // The literal is split after the mark because a hex escape takes in as many hex digits as
    // follow, and the "B" of "Briefe" is one. The lines end in CRLF, LF, a lone CR and, for the
    // last, nothing.
    const auto lines = make::parseOutline("\xEF\xBB\xBF"
                                          "Briefe\r\n"
                                          " Mahnung [Mahnung.odt]\r\n"
                                          "\t Zweite Stufe [mahn 2.docx]\n"
                                          "\n"
                                          "   \n"
                                          "Tabellen\r"
                                          " Haushalt");
    // Seven lines go in; the empty one and the one of three blanks give no entry.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, "Briefe");
    EXPECT_EQ(lines[0].level, 0);
    EXPECT_FALSE(lines[0].file);
    EXPECT_EQ(lines[1].level, 1);
    EXPECT_EQ(lines[1].file, "Mahnung.odt");
    // One tab and one blank count as one level each, so together they make level 2.
    EXPECT_EQ(lines[2].level, 2);
    EXPECT_EQ(lines[2].text, "Zweite Stufe [mahn 2.docx]");
    EXPECT_EQ(lines[2].file, "mahn 2.docx");
    EXPECT_EQ(lines[3].line, 6); // blank lines are left out but counted
    EXPECT_EQ(lines[4].level, 1);
}

// A byte-order mark inside the file (files joined end to end) is valid UTF-8: it stays in the
// entry's text, to be refused by name where the text must become cp1252.
TEST(Outline, KeepsAByteOrderMarkThatStartsALine) {
    const auto lines = make::parseOutline("A\n\xEF\xBB\xBF"
                                          "B\n \xEF\xBB\xBF\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].text, "\xEF\xBB\xBF"
                             "B");
    // The single blank gives the level; the mark after it counts as text, so the line is not left
    // out as blank.
    EXPECT_EQ(lines[2].level, 1);
    EXPECT_EQ(lines[2].text, "\xEF\xBB\xBF");
}

// Only the start of each message is compared, so its ending may be reworded freely. An entry may
// go at most one level below the one before it: in "tab and blank", C has 1 tab and 2 blanks,
// level 3, right after level 1.
TEST(Outline, NamesTheLineOfEachFault) {
    const struct {
        const char* name;
        const char* bytes;
        const char* says;
    } cases[] = {
        {"too deep", "A\n  B\n", "tree.txt line 2: indented by 2 blanks, which is level 2"},
        {"tab and blank", "A\n B\n\t  C\n", "tree.txt line 3: indented by 2 blanks and 1 tab"},
        {"first indented", " A\n", "tree.txt line 1: indented by 1 blank, but the first"},
        {"not UTF-8", "A\nB\xE4r\n", "tree.txt line 2: it is not UTF-8"},
        {"only open", "A [x.odt\n", "tree.txt line 1: a template is written"},
        {"reversed", "A ]x.odt[\n", "tree.txt line 1: a template is written"},
        {"empty name", "A []\n", "tree.txt line 1: the brackets name no file"},
        {"with folder", "A\n B [sub/x.odt]\n", "tree.txt line 2: \"sub/x.odt\" is to be a file"},
        {"control", "A\x01\n", "tree.txt line 1: it holds a control character"},
    };
    for (const auto& c : cases) {
        try {
            make::parseOutline(c.bytes);
            // This records a failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const make::MakeError& e) {
            EXPECT_TRUE(std::string(e.what()).starts_with(c.says)) << c.name << ": " << e.what();
        }
    }
}

} // namespace
