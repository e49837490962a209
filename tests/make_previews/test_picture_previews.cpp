// Previews of pictures, drawings and PDF pages, the files refused, and LibreOffice missing.
#include "check/make/preview_renderer.h"
#include "preview_checks.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <sys/stat.h>

#include <algorithm>
#include <map>

namespace {

using make::PreviewJob;

// A one-page PDF of `points` with a coloured block and a line of text on it.
void writePdf(const std::string& path, QSizeF points) {
    QPdfWriter pdf(QString::fromStdString(path));
    // The size is in points, so {595, 842} gives an upright page and {842, 595} a lying one;
    // callers choose the orientation by swapping the two numbers.
    pdf.setPageSize(QPageSize(points, QPageSize::Point));
    // Without margins the painter's origin is the corner of the page, and the writer's width and
    // height span the whole page.
    pdf.setPageMargins({});
    pdf.setTitle("Rechnung");
    // Declared after the writer, so it is destroyed first. Its destructor ends the painting, which
    // completes the PDF before the function returns.
    QPainter painter(&pdf);
    painter.fillRect(QRect(0, 0, pdf.width() / 2, pdf.height() / 3), Qt::darkBlue);
    painter.drawText(QPoint(pdf.width() / 4, pdf.height() / 2), "Rechnung Nr. 1");
}

// The divisions are whole-number ones: svg(400, 200) draws a green 200 by 100 rectangle at 10,10
// and a red circle around 300,150. There is no viewBox, so the proportions come from width and
// height alone.
std::string svg(int width, int height) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(width) +
           "' height='" + std::to_string(height) + "'><rect x='10' y='10' width='" +
           std::to_string(width / 2) + "' height='" + std::to_string(height / 2) +
           "' fill='green'/><circle cx='" + std::to_string(width * 3 / 4) + "' cy='" +
           std::to_string(height * 3 / 4) + "' r='20' fill='red'/></svg>";
}

struct Made {
    std::vector<make::PreviewFailure> failures;
    std::vector<std::size_t> progress;
    // Filled from `failures`, so two failed sources with the same file name would share one entry,
    // and the later one would win.
    std::map<std::string, std::string> reasons; ///< by the source's file name
};

// Sources are names relative to the folder. Each target is the name up to its last dot plus ".png"
// under shots/, so hoch.JPG becomes shots/hoch.png. A name without a dot is kept whole, because
// substr then runs to the end. Names that differ only in their extension share a target.
Made render(const TempFolder& folder, const std::vector<std::string>& sources) {
    std::vector<PreviewJob> jobs;
    for (const auto& source : sources)
        jobs.push_back({folder.path() + "/" + source,
                        folder.path() + "/shots/" + source.substr(0, source.rfind('.')) + ".png"});
    // The target folder has to exist before the run: a target in a missing folder is reported as a
    // failure, as UnwritableTargetNamed shows.
    QDir(QString::fromStdString(folder.path())).mkpath("shots");
    Made made;
    // The callback uses `jobs` and `made` by reference and appends without a lock, so it counts on
    // calls that come one at a time and are over when renderPreviews returns.
    made.failures = make::renderPreviews(jobs, 3, [&](std::size_t done, std::size_t total) {
        EXPECT_EQ(total, jobs.size());
        made.progress.push_back(done);
    });
    // Keyed by the text after the last slash, so that the expectations need not know the temporary
    // folder's path.
    for (const auto& failure : made.failures)
        made.reasons[failure.source.substr(failure.source.rfind('/') + 1)] = failure.reason;
    return made;
}

TEST(PicturePreviews, FramedByOrientationOfEachKind) {
    const TempFolder folder;
    ASSERT_EQ(runTool("convert", {"-size", "300x200", "gradient:yellow-navy", "quer.png"}), 0);
    ASSERT_EQ(runTool("convert", {"-size", "200x320", "plasma:fractal", "-seed", "7", "hoch.JPG"}),
              0);
    ASSERT_EQ(runTool("convert", {"-size", "250x250", "gradient:red-white", "quadrat.png"}), 0);
    folder.write("zeichnung.svg", svg(400, 200));
    writePdf(folder.path() + "/rechnung.pdf", {595, 842});
    writePdf(folder.path() + "/plakat.PDF", {842, 595});

    const Made made = render(folder, {"quer.png", "hoch.JPG", "quadrat.png", "zeichnung.svg",
                                      "rechnung.pdf", "plakat.PDF"});
    EXPECT_TRUE(made.reasons.empty());
    // One call for each job, with the count rising by one up to the total, whatever the order in
    // which the jobs finish.
    EXPECT_EQ(made.progress, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6}));
    // True stands for the landscape frame. The 250 by 250 square belongs in the portrait one, so
    // landscape needs a width greater than the height.
    const std::map<std::string, bool> landscape = {{"quer", true},      {"hoch", false},
                                                   {"quadrat", false},  {"zeichnung", true},
                                                   {"rechnung", false}, {"plakat", true}};
    for (const auto& [name, wide] : landscape)
        expectPreview(folder.path() + "/shots/" + name + ".png", wide);
    // No temporary file is left beside the previews.
    EXPECT_EQ(QDir(QString::fromStdString(folder.path() + "/shots"))
                  .entryList(QDir::Files | QDir::Hidden)
                  .size(),
              6);
}

TEST(PicturePreviews, ScaledToFitAndCentredOnWhite) {
    const TempFolder folder;
    // A narrow red strip, three times as high as wide: 200 x 600 in the portrait frame.
    ASSERT_EQ(runTool("convert", {"-size", "20x60", "xc:red", "streifen.png"}), 0);
    ASSERT_TRUE(render(folder, {"streifen.png"}).failures.empty());
    const QImage image = decodedAsTheWindowDoes(folder.path() + "/shots/streifen.png");
    ASSERT_EQ(image.size(), QSize(420, 600));
    // The scale is the smaller of 420/20 = 21 and 600/60 = 10, which makes the strip 200 x 600.
    // The 220 columns left over are split evenly, so red covers columns 110 to 309 and both outer
    // edges stay white.
    EXPECT_EQ(image.pixel(5, 300), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(414, 300), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(210, 5), qRgb(255, 0, 0));
    // Columns 115 and 105 lie five pixels to either side of the strip's left edge at 110, which
    // pins the centring but leaves room for a blurred edge from scaling.
    EXPECT_EQ(image.pixel(115, 595), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(105, 300), qRgb(255, 255, 255));
}

TEST(PicturePreviews, TransparencyComposedOverWhite) {
    const TempFolder folder;
    // The blue rectangle fills columns 0 to 29 of 60, and the right half stays fully transparent.
    ASSERT_EQ(runTool("convert", {"-size", "60x40", "xc:none", "-fill", "blue", "-draw",
                                  "rectangle 0,0 29,39", "halb.png"}),
              0);
    ASSERT_TRUE(render(folder, {"halb.png"}).failures.empty());
    const QImage image = decodedAsTheWindowDoes(folder.path() + "/shots/halb.png");
    ASSERT_EQ(image.size(), QSize(600, 420));
    // 60x40 grows tenfold to 600x400 in the 600x420 frame. Column 100 thus shows source column 10,
    // which is blue, and column 500 shows column 50, which is transparent and must have turned
    // white.
    EXPECT_EQ(image.pixel(100, 200), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(500, 200), qRgb(255, 255, 255));
}

TEST(PicturePreviews, RefusedFilesNamedWithReasonsAndTheRestMade) {
    const TempFolder folder;
    ASSERT_EQ(runTool("convert", {"-size", "30x20", "gradient:green-yellow", "gut.png"}), 0);
    // No one writes to this FIFO, so a plain blocking open would hang the test. The file type has
    // to be found out without waiting for data.
    ASSERT_EQ(mkfifo((folder.path() + "/fifo.pdf").c_str(), 0600), 0);
    QDir(QString::fromStdString(folder.path())).mkpath("ordner.png");
    folder.write("kaputt.pdf", "%PDF-1.4\n1 0 obj <<");
    folder.write("kaputt.jpg", "\xff\xd8\xff\xe0 not a picture");
    folder.write("text.svg", "<svg xmlns='http://www.w3.org/2000/svg'><rect");
    folder.write("fremd.svg", "<svg xmlns='http://www.w3.org/2000/svg' "
                              "xmlns:xlink='http://www.w3.org/1999/xlink' width='40' height='20'>"
                              "<image xlink:href='/etc/passwd' width='40' height='20'/></svg>");
    // Qt SVG reads prefixes without their declaration, and unpacks gzip by itself.
    folder.write("ohne-ns.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                                "<image xlink:href='/etc/passwd' width='40' height='20'/></svg>");
    // The length is given because the fourth byte is a zero, at which a plain C string would end.
    folder.write("gepackt.svg", std::string("\x1f\x8b\x08\x00", 4) + "packed");
    folder.write("leer.pdf", "");
    folder.write("daten.xyz", "x");
    folder.write("ohne", "x");

    const Made made = render(folder, {"fifo.pdf", "ordner.png", "kaputt.pdf", "kaputt.jpg",
                                      "text.svg", "fremd.svg", "ohne-ns.svg", "gepackt.svg",
                                      "leer.pdf", "daten.xyz", "ohne", "gut.png"});
    // These are beginnings only: the check below cuts each real reason to the expected length, so
    // any detail that follows is not compared.
    const std::map<std::string, std::string> expected = {
        {"fifo.pdf", "it is not a plain file"},
        {"ordner.png", "it is a folder"},
        {"kaputt.pdf", "it is no PDF file poppler can read"},
        {"kaputt.jpg", "Qt could not read the picture"},
        {"text.svg", "the drawing is no well-formed SVG"},
        {"fremd.svg", "the drawing names picture files outside itself"},
        {"ohne-ns.svg", "the drawing names picture files outside itself"},
        {"gepackt.svg", "the drawing is compressed (SVGZ)"},
        {"leer.pdf", "it is no PDF file poppler can read"},
        {"daten.xyz", "no renderer for .xyz files"},
        {"ohne", "no renderer for files without an extension"}};
    // Together with the look-up of each name below, equal sizes rule out an unexpected failure,
    // such as one for gut.png.
    EXPECT_EQ(made.reasons.size(), expected.size());
    // Named in the order given, whichever renderer gave up first.
    std::vector<std::string> order;
    for (const auto& failure : made.failures)
        order.push_back(failure.source.substr(failure.source.rfind('/') + 1));
    EXPECT_EQ(order, (std::vector<std::string>{"fifo.pdf", "ordner.png", "kaputt.pdf", "kaputt.jpg",
                                               "text.svg", "fremd.svg", "ohne-ns.svg",
                                               "gepackt.svg", "leer.pdf", "daten.xyz", "ohne"}));
    for (const auto& [name, reason] : expected)
        EXPECT_EQ(made.reasons.count(name) ? made.reasons.at(name).substr(0, reason.size())
                                           : "(made)",
                  reason)
            << name;
    // Refused files count as done too: eleven refusals and one preview make twelve calls.
    EXPECT_EQ(made.progress.size(), 12u);
    expectPreview(folder.path() + "/shots/gut.png", true);
    // kaputt.pdf and kaputt.jpg share this target, so one check covers both refusals.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder.path() + "/shots/kaputt.png")));
}

TEST(PicturePreviews, UnwritableTargetNamed) {
    const TempFolder folder;
    ASSERT_EQ(runTool("convert", {"-size", "30x20", "gradient:green-yellow", "gut.png"}), 0);
    // Called directly because render() creates only shots/, while this target folder must be
    // missing. The empty last argument shows that a progress callback is optional.
    const auto failures = make::renderPreviews(
        {{folder.path() + "/gut.png", folder.path() + "/fehlt/gut.png"}}, 1, {});
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].reason.substr(0, 15), "could not write");
}

TEST(PicturePreviews, OfficeFilesWithoutLibreOfficeFailAndTheRestAreMade) {
    const TempFolder folder;
    ASSERT_EQ(runTool("convert", {"-size", "30x20", "gradient:green-yellow", "gut.png"}), 0);
    folder.write("brief.odt", "not read");
    folder.write("notiz.TXT", "Hallo");
    // Written only so that bin/ exists: PATH then names a real folder that holds no soffice.
    folder.write("bin/.keep", "");
    Made made;
    {
        const PathSetTo noOffice(folder.path() + "/bin");
        made = render(folder, {"brief.odt", "notiz.TXT", "gut.png"});
    }
    // Checked before the look-ups below, because operator[] on a map adds an empty entry for a
    // name it does not find.
    EXPECT_EQ(made.reasons.size(), 2u);
    EXPECT_EQ(made.reasons["brief.odt"], "LibreOffice (soffice) is not installed");
    EXPECT_EQ(made.reasons["notiz.TXT"], "LibreOffice (soffice) is not installed");
    expectPreview(folder.path() + "/shots/gut.png", true);
}

} // namespace
