// The start window: start-up from a medium folder, its failure states, hot spots and title.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "app/background_picture.h"
#include "app/hot_spot.h"
#include "app/start1.h"
#include "app/title_label.h"
#include "catalogue/catalogue_model.h"
#include "catalogue/tree_view.h"
#include "startup/title_plate.h"
#include "support/recording_seam.h"
#include "support/temp_folder.h"
#include "templates/template_reference.h"
#include "toolkit/application.h"

namespace {

// Leading spaces give the level: Finanzen and Verein are top-level rows 0 and 1, Haushalt lies
// below Finanzen and Abo below Haushalt. The third level is what lets tests tell opening the first
// topic from opening everything.
const char* kTree =
    "Finanzen\r\n Haushalt\r\n  Abo [Abo.xls]\r\nVerein\r\n Satzung [Satzung.rtf]\r\n";

// Declare it before the form, because the form reads these files from the current folder while it
// is constructed. The seam has to exist by then too, so that boxes raised during start-up land in
// its list.
struct Medium {
    Medium(const char* tree = kTree, const char* tips = "Nur Text",
           const char* options = "Title=Vorlagen&2025") {
        // The application title outlasts a single test and start-up changes it, so without this
        // reset a test expecting Start could see the title of the test before it.
        application::setTitle(QStringLiteral("Start"));
        // A null pointer leaves the file out, while "" writes an empty one; start-up treats the
        // two differently, so tests must choose deliberately.
        if (tree) folder.write("tree.dat", tree);
        if (tips) folder.write("tips.rtf", tips);
        if (options) folder.write("start.inf", options);
    }
    TempFolder folder;
    RecordingSeam seam;
};

// Call this before sending input through windowHandle(), which is null until the native window has
// been created.
void showAndWait(QWidget& form) {
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
}

// A click at a window position, found by the window system as a real click would be.
void click(QWidget& form, QPoint at) {
    // Far enough apart in time that no two clicks make a double-click.
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at, 1000);
}

// The row counts top-level topics only; entries further down need their parent's index as well.
bool expanded(const TFormAuswahl& form, int row) {
    return form.TreeView->isExpanded(form.TreeView->model()->index(row, 0));
}

TEST(StartWindow, StartsInTheCatalogueView) {
    Medium medium;
    TFormAuswahl form;
    EXPECT_TRUE(medium.seam.dialogs.empty());
    EXPECT_EQ(form.size(), QSize(800, 600));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.TreeView->geometry(), QRect(20, 101, 440, 480));
    EXPECT_EQ(form.Tipps->geometry(), QRect(20, 101, 440, 480));
    EXPECT_TRUE(form.Tipps->isHidden());
    EXPECT_FALSE(form.TreeView->isHidden());
    EXPECT_EQ(form.Tips->toPlainText(), QStringLiteral("Nur Text"));
    EXPECT_EQ(form.Labeltitel->text(), QStringLiteral("Vorlagen&2025"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vorlagen&2025"));
    EXPECT_EQ(application::title(), QStringLiteral("Vorlagen&2025"));
    // Without the fullexpand option only the first topic opens, and only by one level: Haushalt
    // comes into sight, but Abo below it and the second topic stay closed.
    EXPECT_TRUE(expanded(form, 0));
    EXPECT_FALSE(form.TreeView->isExpanded(
        form.TreeView->model()->index(0, 0, form.TreeView->model()->index(0, 0))));
    EXPECT_FALSE(expanded(form, 1));
    // Both are enabled at first, even the one for the view already showing; a click on a hot spot
    // is what disables it.
    EXPECT_TRUE(form.HotSpotHinweise->isEnabled());
    EXPECT_TRUE(form.HotSpotUebersicht->isEnabled());
}

TEST(StartWindow, TreeLiesOverThePanelAndThePanelOverTheBackground) {
    Medium medium;
    TFormAuswahl form;
    showAndWait(form);
    // Start-up hid the panel, so it is shown by hand to make the two views overlap. childAt()
    // passes over hidden widgets and returns the innermost child, which is why the views are
    // tested as ancestors while the background is compared directly.
    form.Tipps->show();
    const QPoint inside(100, 200);
    EXPECT_TRUE(form.TreeView->isAncestorOf(form.childAt(inside)));
    form.TreeView->hide();
    EXPECT_TRUE(form.Tipps->isAncestorOf(form.childAt(inside)));
    form.Tipps->hide();
    EXPECT_EQ(form.childAt(inside), form.Hintergrund);
}

TEST(StartWindow, FullExpandAndTemplatePathFromOptions) {
    Medium medium(kTree, "x", "Path=D:\\Vorlagen\r\nfullexpand\r\n");
    TFormAuswahl form;
    // The path is kept as written, with its backslash, on every platform.
    EXPECT_EQ(TemplatePath, "D:\\Vorlagen");
    EXPECT_TRUE(form.TreeView->isExpanded(
        form.TreeView->model()->index(0, 0, form.TreeView->model()->index(0, 0))));
    EXPECT_TRUE(expanded(form, 1));
    EXPECT_EQ(form.windowTitle(), QString()) << "lines without Title= leave the title empty";
    // TemplatePath is global, so a value left here would send later tests to another folder. The
    // checks above are all EXPECT and can't end the test before this line.
    TemplatePath.clear();
}

// Compare the test above: a file with lines but no Title= empties the title, whereas a file with
// no lines at all leaves it alone.
TEST(StartWindow, EmptyOptionsFileKeepsStart) {
    Medium medium(kTree, "x", "");
    TFormAuswahl form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Start"));
    EXPECT_EQ(application::title(), QStringLiteral("Start"));
}

TEST(StartWindowFailures, MissingCatalogueShowsOneBoxAndStops) {
    Medium medium(nullptr);
    TFormAuswahl form;
    ASSERT_EQ(medium.seam.dialogs.size(), 1u);
    const auto& box = medium.seam.dialogs[0];
    EXPECT_EQ(box.caption, QStringLiteral("Start"));
    // The box names the absolute path although the file is looked up in the current folder.
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("tree.dat"));
    EXPECT_TRUE(
        box.text.startsWith(QStringLiteral("Datei %1 kann nicht geöffnet werden. ").arg(path)))
        << box.text.toStdString();
    // A system's reason text may or may not bring its own full stop; the message has to end with
    // exactly one either way.
    EXPECT_TRUE(box.text.endsWith(u'.'));
    EXPECT_FALSE(box.text.endsWith(QStringLiteral("..")));
    // Reading the catalogue comes before the panel is moved, hidden and filled, so after this
    // failure it keeps its initial place and its initial text, even though tips.rtf is there. The
    // tree view already has its final place by then.
    EXPECT_EQ(form.Tipps->geometry(), QRect(146, 77, 319, 389));
    EXPECT_FALSE(form.Tipps->isHidden());
    EXPECT_EQ(form.Tips->toPlainText(), QStringLiteral("Tips"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Start"));
    EXPECT_EQ(form.TreeView->geometry(), QRect(20, 101, 440, 480));
}

TEST(StartWindowFailures, BadIndentationKeepsEarlierEntries) {
    // B is at level 1, so the next line may go no deeper than level 2. C has three spaces and is
    // refused, which leaves A and B as the two entries counted below.
    Medium medium("A\r\n B\r\n   C\r\n");
    TFormAuswahl form;
    ASSERT_EQ(medium.seam.dialogs.size(), 1u);
    EXPECT_EQ(medium.seam.dialogs[0].text, QStringLiteral("Ungültige Ebene (3) für Eintrag \"C\""));
    EXPECT_EQ(form.TreeView->catalogue().entryCount(), 2u);
    // Start-up stopped at the bad line, so the later steps of hiding the panel and expanding the
    // first topic never ran.
    EXPECT_FALSE(form.Tipps->isHidden());
    EXPECT_FALSE(expanded(form, 0));
}

TEST(StartWindowFailures, LaterFilesMissing) {
    {
        Medium medium(kTree, nullptr);
        TFormAuswahl form;
        ASSERT_EQ(medium.seam.dialogs.size(), 1u);
        EXPECT_TRUE(medium.seam.dialogs[0].text.contains(QStringLiteral("tips.rtf")));
        EXPECT_EQ(form.Tips->toPlainText(), QStringLiteral("Tips"));
        // The panel is hidden before tips.rtf is read, unlike in the catalogue failures. The title
        // and the expansion come after it and are therefore still missing.
        EXPECT_TRUE(form.Tipps->isHidden());
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Start"));
        EXPECT_FALSE(expanded(form, 0));
    }
    {
        Medium medium(kTree, "x", nullptr);
        TFormAuswahl form;
        ASSERT_EQ(medium.seam.dialogs.size(), 1u);
        EXPECT_TRUE(medium.seam.dialogs[0].text.contains(QStringLiteral("start.inf")));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Start"));
        // Expansion follows the options, since they decide how far to expand; a missing start.inf
        // therefore leaves the tree closed.
        EXPECT_FALSE(expanded(form, 0));
    }
}

TEST(StartWindowFailures, EmptyCatalogueFailsToExpand) {
    // An empty file reads without error, but there is no first topic to expand.
    Medium medium("");
    TFormAuswahl form;
    ASSERT_EQ(medium.seam.dialogs.size(), 1u);
    EXPECT_EQ(medium.seam.dialogs[0].text, QStringLiteral("Ungültiger Index."));
    // The caption is already the title from start.inf, which shows that expansion runs after the
    // options have been applied.
    EXPECT_EQ(medium.seam.dialogs[0].caption, QStringLiteral("Vorlagen&2025"));
}

// The keyboard goes to the view start-up left showing: the catalogue, or the tips where
// start-up stopped before hiding them; never to a painted button.
TEST(StartWindowFailures, KeyboardGoesToTheViewStartUpLeftShowing) {
    const struct {
        const char* what;
        const char* tree;
        const char* tips;
        const char* options;
        // True only for the two cases that fail while the catalogue is read, before the panel is
        // hidden.
        bool tipsShown;
    } cases[] = {
        {"no tree.dat", nullptr, "x", "Title=A", true},
        {"bad indentation", "A\r\n B\r\n   C\r\n", "x", "Title=A", true},
        {"no tips.rtf", kTree, nullptr, "Title=A", false},
        {"no start.inf", kTree, "x", nullptr, false},
        {"an empty catalogue", "", "x", "Title=A", false},
        {"nothing missing", kTree, "x", "Title=A", false},
    };
    for (const auto& c : cases) {
        Medium medium(c.tree, c.tips, c.options);
        TFormAuswahl form;
        showAndWait(form);
        // Being exposed is not enough here: focusWidget() is null as long as no window of the
        // application is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form)) << c.what;
        ASSERT_EQ(form.Tipps->isHidden(), !c.tipsShown) << c.what;
        EXPECT_EQ(QApplication::focusWidget(),
                  c.tipsShown ? static_cast<QWidget*>(form.Tips) : form.TreeView)
            << c.what;
    }
}

// A fixed window: the window system is told its smallest and largest size are its size.
TEST(StartWindow, HasOneSize) {
    Medium medium;
    TFormAuswahl form;
    EXPECT_EQ(form.minimumSize(), QSize(800, 600));
    EXPECT_EQ(form.maximumSize(), QSize(800, 600));
}

// Nothing is selected at start; the first arrow key selects the entry the keyboard is on (the
// first), Home and End the one they land on, and from there the keys move on as usual.
TEST(StartWindow, FirstNavigationKeySelectsWhereItLands) {
    // With only Finanzen expanded the visible rows are Finanzen, Haushalt and Verein, so End lands
    // on Verein.
    const struct {
        Qt::Key key;
        const char* selected;
    } cases[] = {{Qt::Key_Down, "Finanzen"},  {Qt::Key_Up, "Finanzen"},
                 {Qt::Key_Right, "Finanzen"}, {Qt::Key_Left, "Finanzen"},
                 {Qt::Key_Home, "Finanzen"},  {Qt::Key_End, "Verein"},
                 {Qt::Key_PageUp, "Finanzen"}};
    // Each key needs a fresh form, because only the first key press finds nothing selected.
    for (const auto& c : cases) {
        Medium medium;
        TFormAuswahl form;
        showAndWait(form);
        CatalogueTreeView& tree = *form.TreeView;
        ASSERT_FALSE(tree.selectedEntry().isValid());
        // Counts the signal to prove that one key press reports one change, neither none nor a
        // second one for a passing selection.
        int changes = 0;
        QObject::connect(&tree, &CatalogueTreeView::selectedEntryChanged, [&] { ++changes; });
        QTest::keyClick(&tree, c.key);
        EXPECT_EQ(tree.selectedEntry().data().toString(), QString::fromLatin1(c.selected))
            << c.selected << " after key " << c.key;
        EXPECT_EQ(changes, 1) << "the preview follows, key " << c.key;
        EXPECT_TRUE(expanded(form, 0)) << "Left selected the topic without closing it";
    }
    Medium medium;
    TFormAuswahl form;
    showAndWait(form);
    // The first press only selects Finanzen, where the keyboard already is; the second moves on to
    // its child Haushalt.
    QTest::keyClick(form.TreeView, Qt::Key_Down);
    QTest::keyClick(form.TreeView, Qt::Key_Down);
    EXPECT_EQ(form.TreeView->selectedEntry().data().toString(), QStringLiteral("Haushalt"));
}

// Topics nested deeper than the view is wide: the view scrolls sideways to every entry, and
// the arrow keys select each entry on the way down, those past the right edge included.
TEST(StartWindow, DeepCataloguesScrollSidewaysToEveryEntry) {
    // The deep topics lie below a screenful of entries: they come into sight only on the way.
    constexpr int kAbove = 40;
    // Deep enough that the indentation alone exceeds the width of the view.
    constexpr int kLevels = 30;
    std::string tree;
    for (int entry = 0; entry < kAbove; ++entry)
        tree += "Eintrag " + std::to_string(entry) + "\r\n";
    // Each line is indented one space more than the last, so Ebene 0 is a new top-level topic and
    // every later one is the child of the line before; a larger step would be refused as a bad
    // level.
    for (int level = 0; level < kLevels; ++level)
        tree += std::string(static_cast<std::size_t>(level), ' ') + "Ebene " +
                std::to_string(level) + "\r\n";
    // With everything expanded, Down alone reaches each level; otherwise the keys would stop at
    // closed topics.
    Medium medium(tree.c_str(), "x", "fullexpand");
    TFormAuswahl form;
    showAndWait(form);
    CatalogueTreeView& view = *form.TreeView;
    EXPECT_FALSE(view.horizontalScrollBar()->isVisible()) << "nothing deep in sight at start";
    // The first press selects entry 0 and the fortieth entry 39, so the next press, in the loop
    // below, lands on Ebene 0.
    for (int entry = 0; entry < kAbove; ++entry)
        QTest::keyClick(&view, Qt::Key_Down);
    for (int level = 0; level < kLevels; ++level) {
        QTest::keyClick(&view, Qt::Key_Down);
        const QModelIndex selected = view.selectedEntry();
        ASSERT_EQ(selected.data().toString(), QStringLiteral("Ebene %1").arg(level));
        const QRect row = view.visualRect(selected);
        // Overlap alone would pass with just the far end of the row in sight. The next check
        // therefore asks for a point four pixels into the row, where its text begins.
        EXPECT_TRUE(view.viewport()->rect().intersects(row)) << "level " << level;
        EXPECT_TRUE(view.viewport()->rect().contains(row.left() + 4, row.center().y()))
            << "level " << level << " starts off the view at " << row.left();
    }
    EXPECT_GT(view.horizontalScrollBar()->maximum(), 0);
    // The bar may appear only after pending layout events have run, so this waits instead of
    // checking once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.horizontalScrollBar()->isVisible(); }));
}

TEST(HotSpots, SwitchViewsAndLetTheMouseThroughWhenDisabled) {
    Medium medium;
    TFormAuswahl form;
    showAndWait(form);
    click(form, QPoint(650, 160)); // Übersicht at start
    EXPECT_FALSE(form.TreeView->isHidden());
    EXPECT_FALSE(form.HotSpotUebersicht->isEnabled());

    // Switching views swaps the hot spots as well: the one just used turns off and the other comes
    // back on, so the way back stays open.
    click(form, QPoint(650, 120));
    EXPECT_FALSE(form.Tipps->isHidden());
    EXPECT_TRUE(form.TreeView->isHidden());
    EXPECT_FALSE(form.HotSpotHinweise->isEnabled());
    EXPECT_TRUE(form.HotSpotUebersicht->isEnabled());
    // The disabled hot spot is passed over: the background lies under the pointer.
    EXPECT_EQ(form.childAt(650, 120), form.Hintergrund);
    // The pointing hand belongs to the enabled hot spot; over a disabled one the pointer must look
    // as it does over the bare background.
    EXPECT_EQ(form.childAt(650, 120)->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(form.childAt(650, 160), form.HotSpotUebersicht);
    EXPECT_EQ(form.HotSpotUebersicht->cursor().shape(), Qt::PointingHandCursor);

    click(form, QPoint(650, 120)); // passed over: nothing happens
    EXPECT_TRUE(form.TreeView->isHidden());
    click(form, QPoint(650, 160));
    EXPECT_TRUE(form.Tipps->isHidden());
    EXPECT_FALSE(form.TreeView->isHidden());
}

TEST(HotSpots, ActOnPressAndReleaseOverThemOncePerDoubleClick) {
    Medium medium;
    TFormAuswahl form;
    showAndWait(form);
    int clicks = 0;
    QObject::connect(form.Label1, &HotSpot::clicked, [&] { ++clicks; });
    QWindow* window = form.windowHandle();
    const QPoint spot(660, 80);
    // A double-click delivers two presses and two releases, yet only one click may be counted.
    QTest::mouseDClick(window, Qt::LeftButton, {}, spot);
    EXPECT_EQ(clicks, 1);
    // The delay keeps this press from joining the clicks before it as another double-click.
    // Released at x = 300, away from the spot, it must not count.
    QTest::mousePress(window, Qt::LeftButton, {}, spot, 1000);
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(300, 80)); // released elsewhere
    EXPECT_EQ(clicks, 1);
    QTest::mouseClick(window, Qt::RightButton, {}, spot, 1000);
    EXPECT_EQ(clicks, 1);
    click(form, spot);
    EXPECT_EQ(clicks, 2);
}

TEST(HotSpots, ExitClosesTheWindow) {
    Medium medium;
    TFormAuswahl form;
    showAndWait(form);
    click(form, QPoint(700, 200));
    EXPECT_FALSE(form.isVisible());
}

// Columns of the grabbed title that hold white (title) pixels.
std::pair<int, int> whiteColumns(TFormAuswahl& form) {
    // Grabbing the form rather than the label includes the background under the text. Column
    // numbers start at the plate's left edge.
    const QImage image = form.grab(form.Labeltitel->geometry()).toImage();
    // Both stay -1 if nothing white is found, so callers that need drawn text check the left value
    // first.
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qGray(image.pixel(x, y)) > 200) {
                // One bright pixel settles a column: the first such column sets the left end once,
                // while the right end moves along with each later one.
                if (first < 0) first = x;
                last = x;
                break;
            }
    return {first, last};
}

TEST(TitleLabel, CentresAndCutsAtBothEnds) {
    Medium medium;
    TFormAuswahl form;
    form.Labeltitel->setText(QStringLiteral("Kurz"));
    const auto [left, right] = whiteColumns(form);
    ASSERT_GE(left, 0);
    // The plate is 360 wide, so text reaching from column 160 to 200, for example, has its middle
    // at 180. The tolerance allows for uneven space beside the letters.
    EXPECT_NEAR((left + right) / 2.0, 180, 4);
    // Forty wide letters overflow the plate. As the text stays centred, it is cut on both sides
    // and white reaches both edges.
    form.Labeltitel->setText(QString(40, u'W'));
    const auto [wideLeft, wideRight] = whiteColumns(form);
    EXPECT_LE(wideLeft, 2);
    EXPECT_GE(wideRight, 358);
}

// An X server refuses a window name beyond 16 MiB and ends the program: a title is cut long
// before, and the plate, the window and the application title all keep the same text.
TEST(TitleLabel, LongTitlesAreCut) {
    std::string options = "Title=Lang";
    // 17 << 20 is 17,825,792 characters, past the 16 MiB limit.
    options.append(std::size_t{17} << 20, 'x');
    Medium medium(kTree, "x", options.c_str());
    TFormAuswahl form;
    EXPECT_TRUE(medium.seam.dialogs.empty());
    // Lang takes four of the allowed characters, so the filler makes up the remaining kLongest -
    // 4.
    const QString kept = QStringLiteral("Lang") + QString(TitleLabel::kLongest - 4, u'x');
    EXPECT_EQ(form.Labeltitel->text(), kept);
    EXPECT_EQ(form.windowTitle(), kept);
    EXPECT_EQ(application::title(), kept);
    // The label enforces the limit itself, so a text set after start-up loses its one surplus
    // character too.
    form.Labeltitel->setText(QString(TitleLabel::kLongest + 1, u'y'));
    EXPECT_EQ(form.Labeltitel->text().size(), TitleLabel::kLongest);
}

TEST(TitleLabel, AmpersandIsNotDrawn) {
    Medium medium;
    TFormAuswahl form;
    form.Labeltitel->setText(QStringLiteral("A&B"));
    const auto [l1, r1] = whiteColumns(form);
    form.Labeltitel->setText(QStringLiteral("AB"));
    const auto [l2, r2] = whiteColumns(form);
    // Widths are compared, not positions, because centred text moves both its ends when its length
    // changes. A single ampersand adds no width, although text() still returns it.
    EXPECT_EQ(r1 - l1, r2 - l2);
    form.Labeltitel->setText(QStringLiteral("A&&B"));
    const auto [l3, r3] = whiteColumns(form);
    EXPECT_GT(r3 - l3, r2 - l2) << "two ampersands draw one";
}

// start-check and start-make measure titles with the plate's font and width: the window draws
// with the same, so the longest title they pass stays inside the plate and a longer one is cut.
TEST(TitleLabel, DrawsWhatThePlateMeasureSaysFits) {
    Medium medium;
    TFormAuswahl form;
    EXPECT_EQ(form.Labeltitel->width(), titleplate::width());
    const QString sample = QStringLiteral("Vorlagen für Haus & Garten");
    EXPECT_EQ(QFontMetrics(form.Labeltitel->font()).horizontalAdvance(sample),
              QFontMetrics(titleplate::font()).horizontalAdvance(sample));
    // The fillers cover wide letters, narrow letters, and a tab with an ampersand, which counts as
    // a character but isn't drawn itself.
    for (const std::string filler : {"W", "ab", "\t&i"}) {
        std::string title;
        while (title.size() < 200)
            title += filler;
        const std::size_t fitting = titleplate::charactersThatFit(title);
        // The title must really be too long, or the measure would have cut nothing and the checks
        // below would prove little.
        ASSERT_LT(fitting, title.size()) << filler;
        // Measuring the fitting part again must return all of it, so a title shortened to the
        // measure passes the next time.
        EXPECT_EQ(titleplate::charactersThatFit(title.substr(0, fitting)), fitting) << filler;
        // The fillers are plain ASCII, so a byte count is also a character count and substr()
        // can't split a character.
        form.Labeltitel->setText(QString::fromStdString(title.substr(0, fitting)));
        const auto [left, right] = whiteColumns(form);
        EXPECT_GT(left, 0) << filler;
        EXPECT_LT(right, titleplate::width() - 1) << filler;
        if (filler.find('\t') != std::string::npos) continue; // the plate's edges may fall on a tab
        // Four characters more are enough to overflow, and centring shares the excess between both
        // ends, so white must come close to either edge.
        form.Labeltitel->setText(QString::fromStdString(title.substr(0, fitting + 4)));
        const auto [cutLeft, cutRight] = whiteColumns(form);
        EXPECT_LE(cutLeft, 3) << filler;
        EXPECT_GE(cutRight, titleplate::width() - 4) << filler;
    }
    EXPECT_EQ(titleplate::charactersThatFit("Vorlagen"), 8u);
    EXPECT_EQ(titleplate::charactersThatFit(""), 0u);
}

// Each screen ratio gets the nearest painted picture at or above it, so it is never blown up;
// every picture still covers the window's 800 x 600 logical pixels.
TEST(BackgroundPicture, PicksThePaintedRatioAtOrAboveTheScreens) {
    // A ratio between two pictures takes the larger one: 1.1 gets 1.25 and 1.75 gets 2. Below the
    // smallest, 0.75 gets 1; above the largest, 4 has to make do with 3.
    const struct {
        qreal screen;
        const char* resource;
        qreal painted;
    } cases[] = {
        {0.75, ":/assets/background.png", 1.0},
        {1.0, ":/assets/background.png", 1.0},
        {1.1, ":/assets/background@1.25x.png", 1.25},
        {1.2499999, ":/assets/background@1.25x.png", 1.25},
        {1.5, ":/assets/background@1.5x.png", 1.5},
        {1.75, ":/assets/background@2x.png", 2.0},
        {2.0, ":/assets/background@2x.png", 2.0},
        {3.0, ":/assets/background@3x.png", 3.0},
        {4.0, ":/assets/background@3x.png", 3.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(backgroundPictureFor(c.screen), QString::fromLatin1(c.resource)) << c.screen;
        const QPixmap picture = loadBackgroundPicture(c.screen);
        // The pixmap must carry its ratio, or Qt would take its pixels for logical ones and draw
        // it too large.
        EXPECT_EQ(picture.devicePixelRatio(), c.painted) << c.screen;
        // This size is pixels divided by ratio, so the 1.25 picture must hold 1000 x 750 pixels
        // and the 3 picture 2400 x 1800.
        EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(800, 600)) << c.screen;
    }
}

} // namespace
