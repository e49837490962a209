// What screen readers see of the catalogue and the views: rows are the entries shown, top to
// bottom, at any scroll position and with any topics open, numbered after the header as the
// view's own focus and selection events number them; selection and actions name those rows;
// the window is a frame, the tips a view.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFrame>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <string>
#include <vector>

#include "app/start1.h"
#include "catalogue/tree_view.h"
#include "support/recording_seam.h"
#include "support/temp_folder.h"
#include "toolkit/application.h"

namespace {

// Three topics, the second with a topic inside it, and more entries than the view shows.
std::string nestedCatalogue() {
    // One leading space is one level of depth. With every topic open this gives 68 rows: "Erstes
    // Thema" is row 0, "Zweites Thema" 3, "Unterthema" 4, "Vorlage 1" to "Vorlage 60" are 5 to 64,
    // "Letzte" is 65, "Drittes Thema" 66 and "Allein" 67.
    std::string tree = "Erstes Thema\r\n Eins [Eins.x]\r\n Zwei [Zwei.x]\r\nZweites Thema\r\n"
                       " Unterthema\r\n";
    for (int i = 1; i <= 60; ++i)
        tree += "  Vorlage " + std::to_string(i) + " [V.x]\r\n";
    return tree + " Letzte [Letzte.x]\r\nDrittes Thema\r\n Allein [Allein.x]\r\n";
}

struct AccessibleCatalogueTest : testing::Test {
    AccessibleCatalogueTest() {
        application::setTitle(QStringLiteral("Start"));
        folder.write("tree.dat", nestedCatalogue());
        folder.write("tips.rtf", "Tipps");
        // The fixed row numbers in the tests hold only while all topics are open, and the fixture
        // opens none by hand, so the options have to do it.
        folder.write("start.inf", "Title=Test\r\nfullexpand\r\n");
    }
    // The window is built here and not in the constructor because the ASSERT macros return from
    // the function they stand in, which a constructor does not allow.
    void SetUp() override {
        form = std::make_unique<TFormAuswahl>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        tree = QAccessible::queryAccessibleInterface(form->TreeView);
        ASSERT_NE(tree, nullptr);
        ASSERT_NE(tree->tableInterface(), nullptr);
    }
    /// The entries as the view shows them, top to bottom.
    std::vector<QModelIndex> shown() const {
        std::vector<QModelIndex> entries;
        // indexBelow steps through the rows in view order, enters open topics only and gives an
        // invalid index after the last row. That makes this walk an independent measure for the
        // accessible table.
        for (QModelIndex at = form->TreeView->model()->index(0, 0); at.isValid();
             at = form->TreeView->indexBelow(at))
            entries.push_back(at);
        return entries;
    }
    QAccessibleTableInterface& table() const { return *tree->tableInterface(); }
    // A failed ASSERT leaves only this helper and the test goes on with its next step, so `when`
    // has to tell which step a message belongs to.
    void expectRowsAsShown(const char* when) const {
        const auto entries = shown();
        ASSERT_EQ(table().rowCount(), static_cast<int>(entries.size())) << when;
        for (int row = 0; row < static_cast<int>(entries.size()); ++row) {
            QAccessibleInterface* cell = table().cellAt(row, 0);
            ASSERT_NE(cell, nullptr) << when << " row " << row;
            EXPECT_EQ(cell->text(QAccessible::Name), entries[row].data().toString())
                << when << " row " << row;
            EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row) << when;
            // The header is child 0, so row 0 is child 1. The mapping is checked in both
            // directions, since a reader may start from the cell or from the child number.
            EXPECT_EQ(tree->indexOfChild(cell), row + 1) << when << ": the header comes first";
            EXPECT_EQ(tree->child(row + 1), cell) << when;
        }
        // One row past the end must give nothing, also after closing topics has made the table
        // shorter.
        EXPECT_EQ(table().cellAt(static_cast<int>(entries.size()), 0), nullptr) << when;
    }

    // Members are destroyed in reverse order: the window goes first, while the folder and the seam
    // still exist.
    TempFolder folder;
    RecordingSeam seam;
    std::unique_ptr<TFormAuswahl> form;
    QAccessibleInterface* tree = nullptr;
};

TEST_F(AccessibleCatalogueTest, RowsAreTheEntriesShownWhereverTheViewIsScrolledAndTopicsOpen) {
    expectRowsAsShown("at the top");
    // Rows count from the first entry of the catalogue, not from the first one in sight, so row 0
    // must still be "Erstes Thema" here.
    form->TreeView->verticalScrollBar()->setValue(25);
    expectRowsAsShown("scrolled");
    form->TreeView->scrollToBottom();
    expectRowsAsShown("at the bottom");
    // Closing the first topic takes away its two entries, so every later row moves up by two and
    // 68 rows become 66.
    form->TreeView->collapse(form->TreeView->model()->index(0, 0));
    expectRowsAsShown("with the first topic closed");
    form->TreeView->collapseAll();
    expectRowsAsShown("with every topic closed");
    // Only the three top-level topics are left; the nested one went with its parent.
    EXPECT_EQ(table().rowCount(), 3);
}

TEST_F(AccessibleCatalogueTest, ARowOrAnEntrysToggleSelectsTheEntryShownThere) {
    form->TreeView->scrollToBottom();
    const auto entries = shown();
    // "Vorlage 2" is the second entry of its topic and the seventh row.
    ASSERT_EQ(entries[6].data().toString(), QStringLiteral("Vorlage 2 [V.x]"));
    ASSERT_TRUE(table().selectRow(6));
    EXPECT_EQ(form->TreeView->selectedEntry(), entries[6]);
    EXPECT_EQ(form->TreeView->currentIndex(), entries[6]);
    // The selection is read back through the table as well, so that selecting and reporting use
    // the same numbering.
    EXPECT_EQ(table().selectedRows(), QList<int>{6});
    EXPECT_TRUE(table().isRowSelected(6));
    // "Vorlage 2" has the model row 1 within its own topic; a table that mixed up model rows and
    // shown rows would report row 1 as selected.
    EXPECT_FALSE(table().isRowSelected(1));

    // "Drittes Thema" and "Allein" follow it, so the third row from the end is 68 - 3 = 65.
    QAccessibleInterface* last = table().cellAt(static_cast<int>(entries.size()) - 3, 0);
    ASSERT_EQ(last->text(QAccessible::Name), QStringLiteral("Letzte [Letzte.x]"));
    ASSERT_TRUE(last->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::toggleAction()));
    last->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(form->TreeView->selectedEntry().data().toString(),
              QStringLiteral("Letzte [Letzte.x]"));
    EXPECT_TRUE(last->state().selected);
    EXPECT_EQ(table().selectedRows(), QList<int>{static_cast<int>(entries.size()) - 3});
    // The comparison is by pointer: the table has to hand out the same interface object for a cell
    // each time. It also shows that "Vorlage 2" lost the selection.
    EXPECT_EQ(table().selectedCells(), QList<QAccessibleInterface*>{last});
    // Toggled again, the entry gives up the selection.
    last->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(form->TreeView->selectedEntry().isValid());
    EXPECT_TRUE(table().selectedRows().isEmpty());
}

TEST_F(AccessibleCatalogueTest, TheWindowIsAFrameAndTheTipsAViewNamedHinweise) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    // The name comes from the "Title=" line of start.inf, not from the application title "Start"
    // set in the fixture.
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Test"));
    QAccessibleInterface* tips = QAccessible::queryAccessibleInterface(form->Tipps);
    EXPECT_EQ(tips->role(), QAccessible::Pane);
    EXPECT_EQ(tips->text(QAccessible::Name), QStringLiteral("Hinweise"));
    EXPECT_EQ(tips->parent(), window);
    EXPECT_EQ(tips->indexOfChild(QAccessible::queryAccessibleInterface(form->Tips)), 0);
}

} // namespace
