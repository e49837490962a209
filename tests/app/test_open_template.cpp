// Opening the selected template from the tree and the open-template hot spot, through a real
// desktop association (a recorder application) or the warning for a type without one.
#include <gtest/gtest.h>

#include <QTest>

#include "app/hot_spot.h"
#include "app/start1.h"
#include "catalogue/catalogue_model.h"
#include "catalogue/tree_view.h"
#include "shell/desktop_sandbox.h"
#include "support/recording_seam.h"
#include "support/temp_folder.h"
#include "templates/template_reference.h"
#include "toolkit/application.h"

namespace {

const char* kTree = "Vorlagen\r\n"
                    " Ohne Programm [Abo.startnone]\r\n"
                    " Aufgezeichnet [Kosten.startrec]\r\n"
                    " Gross geschrieben [ABO2.STARTNONE]\r\n"
                    " Fehlt [Fehlt.startnone]\r\n"
                    " Ueberschrift\r\n";

struct OpenFixture : testing::Test {
    explicit OpenFixture(const char* options = "Title=Test") {
        application::setTitle(QStringLiteral("Start"));
        folder.write("tree.dat", kTree);
        folder.write("tips.rtf", "Tipps");
        folder.write("start.inf", options);
        folder.write("Abo.startnone", "x");
        folder.write("Kosten.startrec", "x");
        folder.write("abo2.startnone", "x");
    }
    void SetUp() override {
        form = std::make_unique<TFormAuswahl>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void select(int row) {
        QAbstractItemModel* model = form->TreeView->model();
        form->TreeView->setCurrentIndex(model->index(row, 0, model->index(0, 0)));
    }
    void doubleClickTree(QPoint at) {
        QTest::mouseDClick(form->TreeView->viewport(), Qt::LeftButton, {}, at);
    }
    QPoint rowCentre(int row) {
        QAbstractItemModel* model = form->TreeView->model();
        return form->TreeView->visualRect(model->index(row, 0, model->index(0, 0))).center();
    }
    // Where row `row` of the first topic lies in the window, for presses through the window.
    QPoint inWindow(int row) {
        return form->TreeView->viewport()->mapTo(form.get(), rowCentre(row));
    }
    void clickOpenHotSpot() {
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(690, 84), 1000);
    }
    std::size_t warnings() const { return seam.dialogs.size(); }

    TempFolder folder;
    RecordingSeam seam;
    std::unique_ptr<TFormAuswahl> form;
};

TEST_F(OpenFixture, DoubleClickOpensTheTemplateWithItsApplication) {
    sandbox::clearRecord();
    doubleClickTree(rowCentre(1));
    const auto record = sandbox::waitForRecord();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->document, folder.path() + "/Kosten.startrec");
    EXPECT_EQ(warnings(), 0u);
}

TEST_F(OpenFixture, TypeWithoutApplicationWarnsOncePerAttempt) {
    doubleClickTree(rowCentre(0));
    ASSERT_EQ(warnings(), 1u);
    EXPECT_EQ(seam.dialogs[0].caption, QStringLiteral("Warnung"));
    clickOpenHotSpot();
    EXPECT_EQ(warnings(), 2u);
    EXPECT_EQ(form->TreeView->currentIndex().row(), 0) << "opening keeps the selection";
}

TEST_F(OpenFixture, DoubleClickOnEmptySpaceOpensTheSelectedEntry) {
    select(0);
    doubleClickTree(QPoint(200, 400));
    EXPECT_EQ(warnings(), 1u);
}

// Pressed through the window as the window system delivers a person's clicks: a click selects
// the entry, a double-click on the empty space below the entries then opens it.
TEST_F(OpenFixture, DoubleClickThroughTheWindowOnEmptySpaceOpensTheClickedEntry) {
    QWindow* window = form->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, inWindow(0), 1000);
    ASSERT_EQ(form->TreeView->selectedEntry().data().toString(),
              QStringLiteral("Ohne Programm [Abo.startnone]"));
    const QPoint below = form->TreeView->mapTo(form.get(), QPoint(200, 400));
    ASSERT_FALSE(
        form->TreeView->indexAt(form->TreeView->viewport()->mapFrom(form.get(), below)).isValid());
    QTest::mouseDClick(window, Qt::LeftButton, {}, below, 1000);
    EXPECT_EQ(warnings(), 1u);
    EXPECT_TRUE(form->TreeView->selectedEntry().isValid()) << "the press emptied the selection";
}

// The preview follows the entry a click selects, not the one selected before it: selecting a
// template with no file of its name beeps, selecting one with a file does not.
TEST_F(OpenFixture, PreviewFollowsTheEntryAClickThroughTheWindowSelects) {
    QWindow* window = form->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, {}, inWindow(3), 1000); // Fehlt: no file
    EXPECT_EQ(seam.beeps.size(), 1u);
    QTest::mouseClick(window, Qt::LeftButton, {}, inWindow(1), 1000); // Kosten: a file
    EXPECT_EQ(seam.beeps.size(), 1u);
    QTest::mouseClick(window, Qt::LeftButton, {}, inWindow(3), 1000);
    EXPECT_EQ(seam.beeps.size(), 2u);
}

TEST_F(OpenFixture, FindsTemplateFilesWhateverTheirCase) {
    select(2);
    clickOpenHotSpot();
    EXPECT_EQ(warnings(), 1u);
}

TEST_F(OpenFixture, HeadingsMissingFilesAndNoSelectionOpenNothing) {
    clickOpenHotSpot(); // nothing selected yet
    select(3);
    clickOpenHotSpot();
    select(4);
    clickOpenHotSpot();
    form->TreeView->setCurrentIndex(form->TreeView->model()->index(0, 0));
    clickOpenHotSpot();
    EXPECT_EQ(warnings(), 0u);
}

TEST_F(OpenFixture, OpenHotSpotWorksInTheTipsViewAndOncePerDoubleClick) {
    select(0);
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(690, 124), 1000);
    ASSERT_TRUE(form->TreeView->isHidden());
    QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(690, 84), 3000);
    EXPECT_EQ(warnings(), 1u);
}

struct DoubleClickOff : OpenFixture {
    DoubleClickOff() : OpenFixture("Title=Test\r\nDoubleclick=off\r\n") {}
};

TEST_F(DoubleClickOff, OnlyTheHotSpotOpens) {
    EXPECT_TRUE(form->doubleClickIsOff());
    select(0);
    doubleClickTree(rowCentre(0));
    EXPECT_EQ(warnings(), 0u);
    clickOpenHotSpot();
    EXPECT_EQ(warnings(), 1u);
}

struct WithTemplatePath : OpenFixture {
    WithTemplatePath() : OpenFixture("Path=Vorlagen") {
        folder.write("Vorlagen/Kosten.startnone", "x");
    }
    ~WithTemplatePath() override { TemplatePath.clear(); }
};

TEST_F(WithTemplatePath, LooksInTheTemplateFolderOnly) {
    select(0); // Abo.startnone lies in the current folder, not in Vorlagen
    clickOpenHotSpot();
    EXPECT_EQ(warnings(), 0u);
    folder.write("Vorlagen/Abo.startnone", "x");
    clickOpenHotSpot();
    EXPECT_EQ(warnings(), 1u);
}

} // namespace
