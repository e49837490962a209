// The catalogue's placement rules, its indentation error and its byte handling.
#include <gtest/gtest.h>

#include "catalogue/catalogue_model.h"
#include "startup/load_catalogue.h"
#include "toolkit/toolkit_error.h"

namespace {

// "text(child,child)" for every entry, top-level entries separated by blanks.
std::string dump(const CatalogueModel& tree, CatalogueModel::NodeId id = CatalogueModel::Root) {
    std::string out;
    const QModelIndex parent = tree.indexOf(id);
    for (int row = 0; row < tree.rowCount(parent); ++row) {
        // Rows are reached through model indexes, but the texts and the recursion need node ids,
        // hence the change back and forth.
        const auto child = tree.idOf(tree.index(row, 0, parent));
        // The separator depends on the row, not on the text, so an empty entry still shows: A, an
        // empty entry and B give "A  B" with two blanks.
        if (row > 0) out += id == CatalogueModel::Root ? " " : ",";
        out += tree.textOf(child);
        // A leaf gets no brackets; A over B over C gives "A(B(C))". The recursion goes as deep as
        // the tree.
        if (tree.rowCount(tree.indexOf(child)) > 0) out += "(" + dump(tree, child) + ")";
    }
    return out;
}

struct Case {
    const char* name;
    std::string text;
    // Expected even when loading fails: the entries placed before the bad line.
    std::string tree;
    const char* error; // nullptr: loads without error
};

// A line's level is its number of leading blanks and tabs, and it may exceed the level of the
// entry before by one at most. After B on level 1, three blanks put C on level 3 where 2 is the
// limit, hence the error. The first line counts as level 0 whatever its indentation, so a second
// line with the same two blanks is already too deep.
const Case kCases[] = {
    {"siblings_and_children", "A\n B\n C\nD", "A(B,C) D", nullptr},
    {"three_levels_then_back_to_top", "A\n B\n  C\nD", "A(B(C)) D", nullptr},
    {"step_back_one_level", "A\n B\n  C\n D", "A(B(C),D)", nullptr},
    {"tab_counts_as_one", "A\n\tB\n\t C", "A(B(C))", nullptr},
    {"two_tabs_too_deep", "A\n\t\tB\nC", "A", "Ungültige Ebene (2) für Eintrag \"B\""},
    {"entries_before_bad_line_stay", "A\n B\n   C\nD", "A(B)",
     "Ungültige Ebene (3) für Eintrag \"C\""},
    {"first_line_is_top_level_however_indented", "  A\n B", "A(B)", nullptr},
    {"first_line_indented_two_then_same_is_too_deep", "  A\n  B", "A",
     "Ungültige Ebene (2) für Eintrag \"B\""},
    {"empty_line_is_empty_top_level_entry", "A\n\nB", "A  B", nullptr},
    {"trailing_blanks_kept", "A  \n B ", "A  (B )", nullptr},
    {"crlf_cr_lf_all_end_lines", "A\r\n B\r C\nD\r\n", "A(B,C) D", nullptr},
    {"nul_ends_the_text", std::string("A\n B\0\n C", 8), "A(B)", nullptr},
    {"end_at_end_adds_no_line", "A\n", "A", nullptr},
    {"two_ends_give_empty_line", "A\n\n", "A ", nullptr},
    {"byte_order_mark_stays_in_first_text", "\xEF\xBB\xBFTitel\n x", "\xEF\xBB\xBFTitel(x)",
     nullptr},
    {"empty_file_no_entries", "", "", nullptr},
    {"brackets_and_cp1252_bytes_kept", "Finanzen\n \xC4nderung [Abo.xls]",
     "Finanzen(\xC4nderung [Abo.xls])", nullptr},
};

class LoadCatalogue : public testing::TestWithParam<Case> {};

TEST_P(LoadCatalogue, PlacesEveryLine) {
    const Case& c = GetParam();
    CatalogueModel tree;
    if (c.error) {
        try {
            loadCatalogueText(c.text, tree);
            // Returns from the test at once, so the tree is not compared when the expected error
            // is missing.
            FAIL() << "no error";
        } catch (const ToolkitError& e) {
            EXPECT_EQ(e.message().toStdString(), c.error);
        }
    } else {
        loadCatalogueText(c.text, tree);
    }
    // Also reached after an expected error: in "A\n B\n   C\nD" the entries A and B must stay, and
    // D must not appear.
    EXPECT_EQ(dump(tree), c.tree);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadCatalogue, testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(LoadCatalogueFile, MissingFileLeavesEntriesAndNamesThePath) {
    CatalogueModel tree;
    // Fills the tree first, so the last comparison can show that a file which cannot be opened
    // clears nothing.
    loadCatalogueText("A\n B", tree);
    try {
        loadCatalogue("/nonexistent-folder/tree.dat", tree);
        FAIL() << "no error";
    } catch (const ToolkitError& e) {
        // Only the beginning is compared, which leaves the wording after it open.
        EXPECT_TRUE(e.message().startsWith("Datei /nonexistent-folder/tree.dat kann nicht "
                                           "geöffnet werden. "))
            << e.message().toStdString();
    }
    EXPECT_EQ(dump(tree), "A(B)");
}

TEST(LoadCatalogueFile, DeepChainKeepsOnlyItsTexts) {
    std::string text;
    // Each line is one tab deeper than the line before, the largest step allowed, so the lines
    // form a single chain from level 0 to 2999.
    for (int level = 0; level < 3000; ++level)
        text += std::string(level, '\t') + "x" + std::to_string(level) + "\r\n";
    // Taken now because the text is moved away below.
    const std::size_t fileBytes = text.size();
    CatalogueModel tree;
    loadCatalogueText(std::move(text), tree);
    ASSERT_EQ(tree.entryCount(), 3000u);
    // Ids follow the order of the lines from 1, so the entry on level n has id n + 1.
    EXPECT_EQ(tree.levelOf(3000), 2999);
    EXPECT_EQ(tree.textOf(1), "x0");
    EXPECT_EQ(tree.textOf(3000), "x2999");
    // The tabs make up 4,498,500 of the 4,518,390 bytes and the texts only 13,890. The limit of
    // 45,183 therefore leaves about ten bytes per entry beyond its text.
    EXPECT_LT(tree.loadedText().size(), fileBytes / 100) << "indentation is squeezed out";
}

} // namespace
