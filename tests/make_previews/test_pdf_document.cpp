// A PDF template's title and first page through poppler, and the PDF files it refuses.
#include "platform/authoring/pdf_document.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPdfWriter>
#include <stdexcept>

namespace {

// A PDF of one page per entry of `mediaBoxes` (none: a document without pages), written out
// with a correct cross-reference table.
std::string handMadePdf(const std::vector<std::string>& mediaBoxes) {
    // An object's number is its index plus one: 1 is the catalog, 2 the page tree, and pages start
    // at 3. Two boxes therefore give the kids "3 0 R 4 0 R ".
    std::vector<std::string> objects = {"<< /Type /Catalog /Pages 2 0 R >>"};
    std::string kids;
    for (std::size_t i = 0; i < mediaBoxes.size(); ++i)
        kids += std::to_string(3 + i) + " 0 R ";
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " +
                      std::to_string(mediaBoxes.size()) + " >>");
    for (const auto& box : mediaBoxes)
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [" + box + "] >>");
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object is appended, so it points at the object's first
        // byte; the first is 9, the length of the header line.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // Entry 0 is the head of the free list and has no object, so the table, like /Size in the
    // trailer, counts one more than there are objects.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const auto offset : offsets) {
        char line[24];
        // A cross-reference entry must be exactly 20 bytes, with the blank before the line feed
        // among them; with the closing null it fits in the 24.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    return pdf + "trailer\n<< /Size " + std::to_string(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
}

// Opening and measuring share one try block, so the reason may come from either step. "(opened)"
// matches none of the expected reasons, so an accepted file fails its case.
std::string refusal(const std::string& path) {
    try {
        const pdf::Document document(path);
        document.firstPageSize();
        return "(opened)";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST(PdfDocument, TitleSizeAndPageAsWritten) {
    const TempFolder folder;
    const std::string path = folder.path() + "/quer.pdf";
    {
        // The writer completes the file when it is destroyed, so the block must end before the
        // document is opened.
        QPdfWriter writer(QString::fromStdString(path));
        writer.setTitle("Jahresübersicht");
        writer.setPageSize(QPageSize(QSizeF(842, 595), QPageSize::Point));
        // Without margins the painter's origin is the corner of the page, where the red pixel is
        // looked for below.
        writer.setPageMargins({});
        QPainter(&writer).fillRect(0, 0, 100, 100, Qt::red);
    }
    const pdf::Document document(path);
    EXPECT_EQ(document.title(), QString("Jahresübersicht"));
    EXPECT_NEAR(document.firstPageSize().width(), 842, 1);
    EXPECT_NEAR(document.firstPageSize().height(), 595, 1);
    const QImage page = document.renderFirstPage(QSize(600, 420));
    // As high as the box; as wide as the page's proportions give.
    EXPECT_EQ(page.height(), 420);
    // In whole numbers 420 * 842 / 595 is 594, which fits into the 600 allowed, so the height is
    // what limits the scale.
    EXPECT_NEAR(page.width(), 420 * 842 / 595, 1);
    EXPECT_EQ(page.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(page.pixel(page.width() - 1, page.height() - 1), qRgb(255, 255, 255));
}

TEST(PdfDocument, RotatedPageShowsTurned) {
    const TempFolder folder;
    std::string pdf = handMadePdf({"0 0 595 842"});
    // Replacing zero characters inserts the key into the page's dictionary.
    pdf.replace(pdf.find("/MediaBox"), 0, "/Rotate 90 ");
    folder.write("gedreht.pdf", pdf);
    const pdf::Document document(folder.path() + "/gedreht.pdf");
    // The media box stays 595 by 842; the quarter turn swaps the sides reported.
    EXPECT_EQ(document.firstPageSize(), QSizeF(842, 595));
    EXPECT_TRUE(document.title().isEmpty());
}

TEST(PdfDocument, RefusedWithReasons) {
    const TempFolder folder;
    folder.write("ohne_seiten.pdf", handMadePdf({}));
    folder.write("riesig.pdf", handMadePdf({"0 0 100000 842"}));
    folder.write("flach.pdf", handMadePdf({"0 0 595 0"}));
    folder.write("text.pdf", "Kein PDF");
    QDir(QString::fromStdString(folder.path())).mkpath("ordner.pdf");
    // fehlt.pdf is never written, so its reason is the system's own text for a missing file.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ohne_seiten.pdf", "the PDF file has no pages"},
        {"riesig.pdf", "its first page has an impossible size"},
        {"flach.pdf", "its first page has an impossible size"},
        {"text.pdf", "it is no PDF file poppler can read"},
        {"ordner.pdf", "it is a folder"},
        {"fehlt.pdf", "No such file or directory"}};
    for (const auto& [name, reason] : cases)
        EXPECT_EQ(refusal(folder.path() + "/" + name), reason) << name;
}

} // namespace
