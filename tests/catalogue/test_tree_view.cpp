// The catalogue tree control: full expansion of a chain nested far deeper than the default
// stack allows, selection and double-click signals.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "catalogue/catalogue_model.h"
#include "catalogue/tree_view.h"

namespace {

TEST(TreeView, ExpandsAChainFortyThousandLevelsDeep) {
    constexpr int kLevels = 40000; // about 12 MB of stack in the tree's layout: over 8 MB
    CatalogueTreeView view;
    CatalogueModel& tree = view.catalogue();
    tree.beginLoad(std::string(kLevels, 'x'), kLevels);
    CatalogueModel::NodeId parent = CatalogueModel::Root;
    // append() hands back the new entry's id, which becomes the parent of the next one; after the
    // loop parent is the deepest entry.
    for (int level = 0; level < kLevels; ++level)
        parent = tree.append(parent, tree.loadedText().substr(static_cast<std::size_t>(level), 1));
    tree.endLoad();
    view.resize(440, 480);
    view.expandAll();
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The deepest entry has no children to unfold, so its parent is the last one that can show the
    // expansion went all the way down.
    EXPECT_TRUE(view.isExpanded(tree.indexOf(tree.parentOf(parent))));
}

TEST(TreeView, ReportsSelectionChangesAndDoubleClicksAnywhere) {
    CatalogueTreeView view;
    CatalogueModel& tree = view.catalogue();
    tree.beginLoad("ab", 2);
    tree.append(CatalogueModel::Root, tree.loadedText().substr(0, 1));
    tree.append(CatalogueModel::Root, tree.loadedText().substr(1, 1));
    tree.endLoad();
    view.resize(440, 480);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    int changes = 0, doubleClicks = 0;
    // Connected after loading and showing, so signals from those steps are not counted. Selecting
    // row 1 makes the first change and Key_Up to row 0 the second.
    QObject::connect(&view, &CatalogueTreeView::selectedEntryChanged, [&] { ++changes; });
    QObject::connect(&view, &CatalogueTreeView::doubleClickedAnywhere, [&] { ++doubleClicks; });
    view.setCurrentIndex(tree.index(1, 0));
    QTest::keyClick(&view, Qt::Key_Up);
    EXPECT_EQ(changes, 2) << "mouse or program, and keyboard, alike";
    EXPECT_EQ(view.selectedEntry().row(), 0);
    QTest::keyClick(&view, Qt::Key_Down);
    // Two rows fill only the top of the 480 pixel high view, so this point lies below them. Row 1,
    // selected by Key_Down, must still be current afterwards.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, QPoint(300, 400));
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(view.selectedEntry().row(), 1) << "empty space keeps the selection";
}

TEST(TreeView, ShowsTheFullTextOfEntriesTooLongForTheView) {
    CatalogueTreeView view;
    CatalogueModel& tree = view.catalogue();
    const std::string longText(120, 'W');
    tree.beginLoad("kurz" + longText, 2);
    tree.append(CatalogueModel::Root, tree.loadedText().substr(0, 4));
    tree.append(CatalogueModel::Root, tree.loadedText().substr(4));
    tree.endLoad();
    view.resize(440, 480);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Sends the help event straight to the viewport, so no mouse has to hover and wait. QToolTip
    // is shared by the whole application, so row 0, expected to show none, has to be asked before
    // row 1 puts a tip up.
    auto tipAt = [&](int row) {
        const QPoint at = view.visualRect(tree.index(row, 0)).center();
        QHelpEvent help(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(view.viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    EXPECT_EQ(tipAt(0), QString()) << "an entry that fits needs no tip";
    EXPECT_EQ(tipAt(1), QString::fromStdString(longText));
}

} // namespace
