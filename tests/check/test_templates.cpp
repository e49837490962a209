// start-check on template entries: where each opens from, the beep, previews, frames, and that
// its predictions agree with the start window's own preview action.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <algorithm>

#include "app/start1.h"
#include "catalogue/tree_view.h"
#include "check/verdict.h"
#include "check_medium.h"
#include "support/recording_seam.h"

using check::PreviewShape;
using check::Source;

namespace {

// The medium's own files come first, then the archive; an entry in neither opens from nowhere.
// Lines are numbered from the heading, so "Datei" is 2 and "Nichts" is 7.
TEST(TemplateCheck, OpenedFromFileArchiveOrNowhere) {
    CheckMedium medium;
    medium.writeStartFiles("Vorlagen\r\n"
                           " Datei [Datei.txt]\r\n"
                           " Archiv [Sub\\Archiv.txt]\r\n"
                           " Fehlt [Fehlt.txt]\r\n"
                           " Leer []\r\n"
                           " Blank [ Datei.txt]\r\n"
                           " Nichts [Null.txt]\r\n");
    medium.write("datei.TXT", "d"); // media are made on Windows: letter case does not matter
    // The tree names Sub\Archiv.txt, and the archive's entry without the folder still answers for
    // it. Null.txt is there but holds no bytes, which is a finding of its own.
    medium.archive({{"Archiv.txt", "a"}, {"Null.txt", ""}});
    const auto report = medium.check();
    EXPECT_EQ(entryAt(report, 2).source, Source::File);
    EXPECT_EQ(entryAt(report, 3).source, Source::Archive);
    EXPECT_EQ(entryAt(report, 4).source, Source::Nowhere);
    // Only the first kind on the line is compared, since a beep or a missing preview may follow
    // it.
    EXPECT_EQ(kindsAt(report, "tree.dat", 4).front(), "template-nowhere");
    EXPECT_EQ(kindsAt(report, "tree.dat", 5).front(), "empty-name");
    EXPECT_EQ(kindsAt(report, "tree.dat", 6).front(), "name-blanks");
    EXPECT_EQ(kindsAt(report, "tree.dat", 7).front(), "archive-entry-empty");
    EXPECT_FALSE(hasKind(medium.check(false), "archive-entry-empty")) << "entries read on request";
    EXPECT_EQ(report.headings, 1u);

    // A stray byte behind the archive's end, as a transfer may leave one, hides no entry.
    medium.python("open('vorlagen.dat', 'ab').write(b'\\n')");
    EXPECT_EQ(entryAt(medium.check(), 3).source, Source::Archive);

    // Without the archive the entry that opened from it has no source left.
    QFile::remove(QStringLiteral("vorlagen.dat"));
    const auto without = medium.check();
    EXPECT_EQ(entryAt(without, 3).source, Source::Nowhere);
    EXPECT_EQ(check::exitStatus(without, false), 2);
}

// Opening looks in the folder named by Path=, but the beep depends on a file beside the medium's
// own files. a.txt lies only in "vorlagen", so it opens and beeps all the same; b.txt lies in both
// places and stays quiet.
TEST(TemplateCheck, TemplatePathMakesEveryEntryBeepButTheOnesBesideTheMedium) {
    CheckMedium medium;
    medium.writeStartFiles("V\r\n A [a.txt]\r\n B [b.txt]\r\n", "Title=T\r\nPath=vorlagen\r\n");
    medium.write("vorlagen/a.txt", "a");
    medium.write("vorlagen/b.txt", "b");
    medium.write("b.txt", "b");
    const auto report = medium.check();
    EXPECT_EQ(entryAt(report, 2).source, Source::File);
    EXPECT_TRUE(entryAt(report, 2).beeps);
    EXPECT_FALSE(entryAt(report, 3).beeps);
}

TEST(TemplateCheck, ArchiveCopiesThatMoveEachOtherAside) {
    CheckMedium medium;
    medium.writeStartFiles("V\r\n"
                           " A [Eins\\Brief.txt]\r\n"
                           " B [Zwei\\Brief.txt]\r\n"
                           " C [Eins\\Brief.txt]\r\n"); // the same entry again is no collision
    medium.archive({{"Eins/Brief.txt", "1"}, {"Zwei/Brief.txt", "2"}});
    const auto report = medium.check();
    EXPECT_EQ(kindsAt(report, "tree.dat", 2),
              (std::vector<std::string>{"beep", "preview-missing"}));
    EXPECT_EQ(kindsAt(report, "tree.dat", 3),
              (std::vector<std::string>{"copies-collide", "beep", "preview-missing"}));
    EXPECT_EQ(kindsAt(report, "tree.dat", 4),
              (std::vector<std::string>{"beep", "preview-missing"}));
}

// A copy from the archive cannot be created as ".." or ".", since those names already stand for
// folders. The kind is searched for among the line's findings, so others may stand beside it.
TEST(TemplateCheck, CopyNamedAfterAFolderIsACreateError) {
    CheckMedium medium;
    medium.writeStartFiles("V\r\n A [..]\r\n B [.]\r\n");
    medium.archive({{"..", "1"}, {".", "2"}});
    const auto report = medium.check();
    for (const int line : {2, 3}) {
        const auto kinds = kindsAt(report, "tree.dat", line);
        EXPECT_NE(std::find(kinds.begin(), kinds.end(), "copy-names-a-folder"), kinds.end())
            << line;
    }
}

// Entry lines 2.. in the order of kPreviews.
const char* kPreviewTree = "V\r\n"
                           " [Quer.txt]\r\n"
                           " [Hoch.txt]\r\n"
                           " [Quadrat.txt]\r\n"
                           " [Fehlt.txt]\r\n"
                           " [Defekt.txt]\r\n"
                           " [Breit.txt]\r\n"
                           " [Gross.txt]\r\n";

// All seven templates get a file, so none of them beeps. "Fehlt" gets no picture, and "Defekt"
// starts with the PNG signature followed by junk, so it exists but cannot be decoded. The one fill
// colour is what the window test looks for later.
void writePreviews(const CheckMedium& medium) {
    medium.python("os.makedirs('shots', exist_ok=True)\n"
                  "for name, size in [('Quer', (300, 200)), ('Hoch', (150, 300)),\n"
                  "                   ('Quadrat', (120, 120)), ('Breit', (300, 250)),\n"
                  "                   ('Gross', (900, 600))]:\n"
                  "    Image.new('RGB', size, (10, 120, 200)).save('shots/' + name + '.png')\n"
                  "open('shots/Defekt.png', 'wb').write(b'\\x89PNG\\r\\n\\x1a\\n broken')\n"
                  "for name in ['Quer', 'Hoch', 'Quadrat', 'Fehlt', 'Defekt', 'Breit', 'Gross']:\n"
                  "    open(name + '.txt', 'w').write('x')\n");
}

TEST(PreviewCheck, ShapesSizesAndCuts) {
    CheckMedium medium;
    medium.writeStartFiles(kPreviewTree);
    writePreviews(medium);
    // The frames set how much of a picture can show: quer.bmp serves the landscape previews,
    // hoch.bmp the portrait ones.
    medium.bmp("quer.bmp", 300, 210);
    medium.bmp("hoch.bmp", 210, 300);
    auto report = medium.check();
    struct Expect {
        int line;
        PreviewShape shape;
        QSize size;
        bool cut;
    };
    // Wider than high is landscape, higher than wide portrait. "Breit" is cut because its 250 rows
    // don't fit into a frame 210 high. "Gross" at 900 × 600 is reduced to a third, 300 × 200, and
    // then fits whole. Missing and undecodable pictures have no size.
    const Expect expected[] = {
        {2, PreviewShape::Landscape, {300, 200}, false},
        {3, PreviewShape::Portrait, {150, 300}, false},
        {4, PreviewShape::Square, {120, 120}, false},
        {5, PreviewShape::Missing, {}, false},
        {6, PreviewShape::Undecodable, {}, false},
        {7, PreviewShape::Landscape, {300, 250}, true},
        {8, PreviewShape::Landscape, {300, 200}, false}, // scaled down to fit 300 × 300
    };
    for (const Expect& e : expected) {
        const auto& entry = entryAt(report, e.line);
        EXPECT_EQ(entry.preview, e.shape) << e.line;
        EXPECT_EQ(entry.previewSize, e.size) << e.line;
        EXPECT_EQ(entry.previewCut, e.cut) << e.line;
        EXPECT_FALSE(entry.beeps) << e.line;
    }
    // A missing or a broken preview is not an error, so the status stays 0 as long as warnings are
    // not counted.
    EXPECT_EQ(check::exitStatus(report, false), 0);

    // A frame smaller than the copy rectangle limits what shows of the picture.
    medium.bmp("quer.bmp", 200, 100);
    report = medium.check();
    EXPECT_TRUE(entryAt(report, 2).previewCut);
}

TEST(FrameCheck, UnreadableFrameIsAnErrorOnlyWhenAPreviewNeedsIt) {
    CheckMedium medium;
    medium.writeStartFiles("V\r\n [Quer.txt]\r\n");
    medium.write("Quer.txt", "x");
    medium.png("shots/Quer.png", 300, 200);
    // Begins with BM like a real bitmap, so what is tested is a file that exists but cannot be
    // read. hoch.bmp is not written at all and gets the same kind.
    medium.write("quer.bmp", "BM junk that is no bitmap at all, but long enough for a header ....");
    auto report = medium.check();
    ASSERT_EQ(kindsAt(report, "quer.bmp", 0), std::vector<std::string>{"frame-unreadable"});
    ASSERT_EQ(kindsAt(report, "hoch.bmp", 0), std::vector<std::string>{"frame-unreadable"});
    // Takes the first finding of the file and reads it without a check, so the two assertions
    // above must have found one for each name.
    const auto severityOf = [&](const char* file) {
        return std::find_if(report.findings.begin(), report.findings.end(),
                            [&](const auto& f) { return f.file == file; })
            ->severity;
    };
    EXPECT_EQ(severityOf("quer.bmp"), check::Severity::Error);
    EXPECT_EQ(severityOf("hoch.bmp"), check::Severity::Warning); // missing, but no portrait
}

// What the checker predicts for each entry is what the start window shows when it is selected.
TEST(WindowAgreement, BeepAndPreviewMatchTheStartWindow) {
    CheckMedium medium;
    medium.writeStartFiles(kPreviewTree);
    writePreviews(medium);
    QFile::remove(QStringLiteral("Hoch.txt")); // one entry that beeps
    medium.bmp("quer.bmp", 300, 210);
    medium.bmp("hoch.bmp", 210, 300);
    // The report is made before the window opens, from the same files, so both judge the same
    // medium.
    const auto report = medium.check();
    ASSERT_EQ(report.templates.size(), 7u);

    // The real window on the same medium, each entry selected in its tree in turn.
    RecordingSeam seam;
    TFormAuswahl form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QLabel& preview = *form.ImageVorschau;
    const QAbstractItemModel& tree = *form.TreeView->model();
    // The fill colour writePreviews gives its pictures, which tells picture pixels from those of
    // the frame.
    const QRgb picture = qRgb(10, 120, 200);
    for (const auto& entry : report.templates) {
        const QPoint placeBefore = preview.pos();
        const QImage shownBefore = preview.grab().toImage();
        seam.beeps.clear();
        form.TreeView->setCurrentIndex(tree.index(entry.line - 2, 0, tree.index(0, 0)));
        ASSERT_EQ(form.TreeView->selectedEntry().row(), entry.line - 2);

        EXPECT_EQ(!seam.beeps.empty(), entry.beeps) << entry.line;
        // Landscape and portrait pictures are drawn into a frame; a square one leaves the label
        // visible, while a missing or broken one hides it.
        const bool framed =
            entry.preview == PreviewShape::Landscape || entry.preview == PreviewShape::Portrait;
        EXPECT_EQ(preview.isVisible(), framed || entry.preview == PreviewShape::Square)
            << entry.line;
        const QImage shown = preview.grab().toImage();
        if (framed) {
            EXPECT_EQ(preview.pos(), entry.preview == PreviewShape::Landscape ? QPoint(480, 280)
                                                                              : QPoint(570, 280))
                << entry.line;
            // The picture starts in the frame's upper left corner, so this pixel has its colour
            // even when the rest is cut.
            EXPECT_EQ(shown.pixel(0, 0), picture) << entry.line;
            // Cut means the frame ends before the picture does.
            const bool whole = shown.width() >= entry.previewSize.width() &&
                               shown.height() >= entry.previewSize.height();
            EXPECT_EQ(!whole, entry.previewCut) << entry.line;
            if (whole) {
                // The last pixel of the picture, (299, 199) for one of 300 × 200. If it has the
                // colour too, the picture reaches its full predicted size.
                const QPoint last(entry.previewSize.width() - 1, entry.previewSize.height() - 1);
                EXPECT_EQ(shown.pixel(last), picture) << entry.line;
            }
        } else if (entry.preview == PreviewShape::Square) {
            // A square picture takes no frame: what was shown before stays where it was.
            EXPECT_EQ(preview.pos(), placeBefore) << entry.line;
            EXPECT_EQ(shown, shownBefore) << entry.line;
        }
    }
}

} // namespace
