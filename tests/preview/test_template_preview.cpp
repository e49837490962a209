// The preview in the start window: frames, places and pixels, the beep, the cursor, frame errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

#include "app/start1.h"
#include "catalogue/tree_view.h"
#include "platform/host_path.h"
#include "support/recording_seam.h"
#include "support/temp_folder.h"
#include "test_paths.h"
#include "toolkit/application.h"

namespace {

// Row of each entry under the first heading, in tree.dat's order.
enum Row { Quer, Hoch, Grau, Klein, Quadrat, Defekt, Gross, OhneBild, Fehlt, Heading, Leer };

// The leading space puts an entry under the Vorlagen heading, and entry() uses a Row value as the
// child's index, so these lines and the enum must keep the same order. Unterpunkte has no brackets
// and so names no template; Leer has brackets with nothing in them.
const char* kTree = "Vorlagen\r\n"
                    " Quer [Quer.xls]\r\n"
                    " Hoch [Hoch.xls]\r\n"
                    " Grau [Grau.xls]\r\n"
                    " Klein [Klein.xls]\r\n"
                    " Quadrat [Quadrat.xls]\r\n"
                    " Defekt [Defekt.xls]\r\n"
                    " Gross [Gross.xls]\r\n"
                    " Ohne Bild [Ohne.xls]\r\n"
                    " Fehlt [Fehlt.xls]\r\n"
                    " Unterpunkte\r\n"
                    " Leer []\r\n";

const QRgb kGold = qRgb(200, 180, 40);
const QRgb kSky = qRgb(40, 90, 200);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kBlue = qRgb(0, 0, 255);

// The previews lie in "shots" beside this test program, as they lie beside the real one.
void placePreviews() {
    const QString shots = QString::fromStdString(*hostpath::toHost(hostpath::programFolder())) +
                          QStringLiteral("shots/");
    QDir().mkpath(shots);
    const QString data = QStringLiteral(START_SOURCE_DIR "/tests/preview/data/shots/");
    // Each preview carries its template's base name. Ohne gets none, and Fehlt gets one although
    // the fixture writes no Fehlt.xls: the tests for a missing preview and for a missing template
    // rest on that.
    const std::pair<const char*, const char*> copies[] = {
        {"landscape", "Quer"}, {"portrait", "Hoch"}, {"grey", "Grau"},   {"small", "Klein"},
        {"square", "Quadrat"}, {"broken", "Defekt"}, {"large", "Gross"}, {"landscape", "Fehlt"}};
    for (const auto& [from, to] : copies) {
        // Every test process places them anew while others read them: a reader must only ever
        // see a whole file, so each is copied aside and renamed into place.
        const QString target = shots + QString::fromLatin1(to) + QStringLiteral(".png");
        const QString part = target + QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
        // QFile::copy refuses to overwrite, so a part file left under this process id has to go
        // first.
        QFile::remove(part);
        QFile::copy(data + QString::fromLatin1(from) + QStringLiteral(".png"), part);
        // std::filesystem::rename replaces an existing target, which QFile::rename would refuse;
        // part and target share a folder, so the swap stays within one file system.
        std::filesystem::rename(part.toStdString(), target.toStdString());
    }
}

void writeFrame(const char* name, QSize size, QRgb colour) {
    QImage frame(size, QImage::Format_RGB32);
    frame.fill(colour);
    ASSERT_TRUE(frame.save(QString::fromLatin1(name), "BMP"));
}

QByteArray fileBytes(const char* name) {
    QFile file(QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Order matters: the constructor writes the files, then SetUp builds the window on them. The form
// is declared last and so is destroyed first, while the seam and the folder still exist.
struct PreviewWindow : testing::Test {
    static void SetUpTestSuite() { placePreviews(); }

    PreviewWindow() {
        application::setTitle(QStringLiteral("Start"));
        folder.write("tree.dat", kTree);
        folder.write("tips.rtf", "Tipps");
        folder.write("start.inf", "Title=Test");
        for (const char* name : {"Quer.xls", "Hoch.xls", "Grau.xls", "Klein.xls", "Quadrat.xls",
                                 "Defekt.xls", "Gross.xls", "Ohne.xls"})
            folder.write(name, "x");
        writeFrame("quer.bmp", {320, 230}, kGold);
        writeFrame("hoch.bmp", {230, 320}, kSky);
    }
    void SetUp() override {
        form = std::make_unique<TFormAuswahl>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        form->TreeView->setFocus();
    }
    QModelIndex entry(int row) const {
        const QAbstractItemModel* model = form->TreeView->model();
        return model->index(row, 0, model->index(0, 0));
    }
    // Only the cursor record starts afresh here; beeps and dialogs add up until a test clears
    // them. Choosing the entry that is already current changes nothing in the view, so a test that
    // needs an update has to come from another entry.
    void select(int row) {
        seam.cursorChanges.clear();
        form->TreeView->setCurrentIndex(entry(row));
    }
    QLabel& preview() const { return *form->ImageVorschau; }
    QImage shown() const { return preview().grab().toImage(); }
    /// The wait cursor shows while a picture is decoded, and only then, and is always restored.
    void expectWaitCursor(bool decoded) const {
        EXPECT_EQ(seam.waitDepth, 0);
        // One decode gives exactly one on and one off, in that order; a depth of 0 alone would not
        // tell whether the cursor had been set at all.
        const std::vector<bool> expected =
            decoded ? std::vector<bool>{true, false} : std::vector<bool>{};
        EXPECT_EQ(seam.cursorChanges, expected);
    }

    TempFolder folder;
    RecordingSeam seam;
    std::unique_ptr<TFormAuswahl> form;
};

// Each shape in its own frame at the frame's place: the copied rectangle shows the picture, the
// rest of the frame keeps the frame's colour.
TEST_F(PreviewWindow, PictureInTheFrameOfItsShape) {
    struct Pixel {
        QPoint at;
        QRgb colour;
    };
    struct Case {
        Row row;
        QRect geometry;
        std::vector<Pixel> pixels;
    };
    // Both frames end at x = 800 (480 + 320 and 570 + 230) and start at y = 280. The picture
    // covers 300 × 210 or 210 × 300, so its last pixel is (299, 209) or (209, 299), and the next
    // column and row belong to the frame.
    const Case cases[] = {
        {Quer,
         {480, 280, 320, 230},
         {{{0, 0}, kRed}, // red, green, blue in; red on screen
          {{150, 100}, kGreen},
          {{299, 209}, kBlue},
          {{300, 100}, kGold}, // right of the copied rectangle
          {{100, 210}, kGold}, // below it
          {{319, 229}, kGold}}},
        {Hoch,
         {570, 280, 230, 320},
         {{{0, 0}, kRed},
          {{100, 150}, kGreen},
          {{209, 299}, kBlue},
          {{210, 100}, kSky},
          {{100, 300}, kSky},
          {{229, 319}, kSky}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        seam.beeps.clear();
        select(c.row);
        ASSERT_TRUE(preview().isVisible());
        EXPECT_EQ(preview().geometry(), c.geometry);
        const QImage image = shown();
        for (const Pixel& p : c.pixels)
            EXPECT_EQ(image.pixel(p.at), p.colour) << p.at.x() << "," << p.at.y();
        EXPECT_TRUE(seam.beeps.empty());
        EXPECT_EQ(seam.cursorChanges, (std::vector<bool>{true, false}));
    }
}

TEST_F(PreviewWindow, GreyPictureIsGreyInAllThreeChannels) {
    select(Grau);
    ASSERT_TRUE(preview().isVisible());
    const QImage image = shown();
    for (const QPoint at : {QPoint(0, 0), QPoint(150, 100), QPoint(299, 209)})
        EXPECT_EQ(image.pixel(at), qRgb(77, 77, 77)) << at.x() << "," << at.y();
}

TEST_F(PreviewWindow, LargePictureArrivesScaledDown) {
    select(Gross);
    ASSERT_TRUE(preview().isVisible());
    const QImage image = shown();
    EXPECT_EQ(image.pixel(10, 100), kRed);
    EXPECT_EQ(image.pixel(290, 100), kBlue);
    EXPECT_EQ(image.pixel(310, 100), kGold);
}

TEST_F(PreviewWindow, CopyIsLimitedByPreviewAndFrame) {
    select(Klein); // 100 × 50 inside the 320 × 230 frame
    QImage image = shown();
    EXPECT_EQ(image.pixel(99, 49), qRgb(10, 200, 30));
    EXPECT_EQ(image.pixel(100, 20), kGold);
    EXPECT_EQ(image.pixel(20, 50), kGold);

    // With a 120 × 80 frame the copy shrinks to that size but the picture is not scaled: x = 119
    // still shows the picture's own column 119, in its green middle third (100 to 199). A picture
    // squeezed into 120 columns would end in blue.
    writeFrame("quer.bmp", {120, 80}, kGold); // smaller than the copy rectangle
    select(Quer);
    ASSERT_TRUE(preview().isVisible());
    EXPECT_EQ(preview().geometry(), QRect(480, 280, 120, 80));
    image = shown();
    EXPECT_EQ(image.pixel(0, 0), kRed);
    EXPECT_EQ(image.pixel(119, 79), kGreen);
}

TEST_F(PreviewWindow, FramesAreReadAfreshAndNeverWritten) {
    const QByteArray before = fileBytes("quer.bmp");
    select(Quer);
    select(Klein);
    // Quer's picture reached (200, 100) but the 100 × 50 one does not; drawing into a frame kept
    // from the earlier selection would leave Quer's pixel here.
    EXPECT_EQ(shown().pixel(200, 100), kGold) << "no trace of the earlier preview";
    writeFrame("quer.bmp", {320, 230}, kSky);
    const QByteArray replaced = fileBytes("quer.bmp");
    select(Quer);
    EXPECT_EQ(shown().pixel(310, 220), kSky) << "the frame file as it is now";
    // Guards the next check: were the gold and sky files alike, for instance both unreadable and
    // so read as empty, equal bytes would prove nothing.
    EXPECT_NE(before, replaced);
    EXPECT_EQ(fileBytes("quer.bmp"), replaced);
    writeFrame("quer.bmp", {320, 230}, kGold);
    EXPECT_EQ(fileBytes("quer.bmp"), before) << "the frame files are never written";
}

TEST_F(PreviewWindow, NothingShownForEntriesWithoutAPicture) {
    // The last field says whether a decode is tried: Defekt has a file, though a broken one, so
    // the wait cursor comes and goes; the other two have no file to decode.
    const std::tuple<const char*, int, bool> cases[] = {{"heading", Heading, false},
                                                        {"undecodable", Defekt, true},
                                                        {"no preview file", OhneBild, false}};
    for (const auto& [what, row, decoded] : cases) {
        SCOPED_TRACE(what);
        select(Quer);
        ASSERT_TRUE(preview().isVisible());
        select(row);
        EXPECT_FALSE(preview().isVisible());
        expectWaitCursor(decoded);
    }
    select(Quer);
    form->TreeView->setCurrentIndex({});
    EXPECT_FALSE(preview().isVisible()) << "no selection";
    EXPECT_TRUE(seam.dialogs.empty());
    EXPECT_TRUE(seam.beeps.empty());
}

// A square picture belongs to neither frame: the label is shown, but its place and pixmap stay as
// they were. As the first choice that means the designed place without a pixmap; after Hoch it
// means Hoch's picture and geometry.
TEST_F(PreviewWindow, SquarePictureShowsWhatTheImageHeld) {
    select(Quadrat);
    EXPECT_TRUE(preview().isVisible());
    EXPECT_EQ(preview().pos(), QPoint(540, 416)) << "nothing shown yet: the designed place";
    EXPECT_TRUE(preview().pixmap().isNull());

    select(Hoch);
    const QImage portrait = preview().pixmap().toImage();
    select(Quadrat);
    EXPECT_TRUE(preview().isVisible());
    EXPECT_EQ(preview().geometry(), QRect(570, 280, 230, 320));
    EXPECT_EQ(preview().pixmap().toImage(), portrait);
    // The square file is decoded all the same, so the cursor changes even though nothing new is
    // drawn.
    expectWaitCursor(true);
}

TEST_F(PreviewWindow, MissingTemplateBeepsAndStillShowsThePreview) {
    select(Fehlt);
    ASSERT_EQ(seam.beeps, std::vector<UINT>{0x30});
    EXPECT_TRUE(preview().isVisible());
    EXPECT_EQ(shown().pixel(0, 0), kRed);
    select(Quer);
    // Beeps add up over the whole test: Fehlt gave the first, Quer and Heading add none, and Leer
    // gives the second.
    EXPECT_EQ(seam.beeps.size(), 1u);
    select(Heading);
    EXPECT_EQ(seam.beeps.size(), 1u) << "headings name no template";
    select(Leer);
    EXPECT_EQ(seam.beeps.size(), 2u) << "an empty name is no file either";
    EXPECT_FALSE(preview().isVisible());
}

TEST_F(PreviewWindow, FrameErrorsAreReportedAndLeaveThePreviousPicture) {
    struct Case {
        const char* what;
        const char* bytes; // nullptr: no file
        const char* message;
    };
    const Case cases[] = {
        {"missing", nullptr, "Datei %1 kann nicht geöffnet werden. "},
        {"cut short", "BM\x36\x00", "Stream-Lesefehler."},
        {"not a BMP", "Dies ist kein Bild, sondern nur ein Text in einer Datei.",
         "Bitmap ist ungültig."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts a known portrait in the label and moves the selection off Quer, which is still
        // current after the first round; otherwise select(Quer) would change nothing.
        select(Hoch);
        const QImage portrait = preview().pixmap().toImage();
        QFile::remove(QStringLiteral("quer.bmp"));
        if (c.bytes) folder.write("quer.bmp", c.bytes);
        seam.dialogs.clear();
        select(Quer);
        ASSERT_EQ(seam.dialogs.size(), 1u);
        QString expected = QString::fromUtf8(c.message);
        if (!c.bytes)
            expected = expected.arg(QDir::current().absoluteFilePath(QStringLiteral("quer.bmp")));
        EXPECT_TRUE(seam.dialogs[0].text.startsWith(expected))
            << seam.dialogs[0].text.toStdString();
        EXPECT_TRUE(preview().isVisible());
        // The label has moved to the landscape place while it still holds the portrait pixmap: the
        // position does not wait for the frame file to be read, the pixmap does.
        EXPECT_EQ(preview().pos(), QPoint(480, 280));
        EXPECT_EQ(preview().pixmap().toImage(), portrait);
        expectWaitCursor(true);
    }
}

TEST_F(PreviewWindow, ArrowKeysUpdateThePreviewAtEveryStep) {
    select(Quer);
    struct Step {
        int row;
        bool visible;
        QPoint place;
        QRgb topLeft;
    };
    // Each Down key moves one row, so the steps follow Row from Hoch to Defekt. Quadrat expects
    // Klein's place and colour because a square picture leaves the label as it was; for Defekt
    // only the hiding is checked.
    const Step steps[] = {{Hoch, true, {570, 280}, kRed},
                          {Grau, true, {480, 280}, qRgb(77, 77, 77)},
                          {Klein, true, {480, 280}, qRgb(10, 200, 30)},
                          {Quadrat, true, {480, 280}, qRgb(10, 200, 30)},
                          {Defekt, false, {}, 0}};
    for (const Step& step : steps) {
        QTest::keyClick(form->TreeView, Qt::Key_Down);
        ASSERT_EQ(form->TreeView->currentIndex(), entry(step.row));
        SCOPED_TRACE(step.row);
        EXPECT_EQ(preview().isVisible(), step.visible);
        if (!step.visible) continue;
        EXPECT_EQ(preview().pos(), step.place);
        EXPECT_EQ(shown().pixel(0, 0), step.topLeft);
    }
    // Quadrat shows the label again without giving it a new picture, so Klein's pixels must have
    // outlasted the hidden step.
    QTest::keyClick(form->TreeView, Qt::Key_Up);
    EXPECT_TRUE(preview().isVisible()) << "back up to the square one";
    EXPECT_EQ(shown().pixel(0, 0), qRgb(10, 200, 30));
}

} // namespace
