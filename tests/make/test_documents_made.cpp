// Titles of documents that pandoc and LibreOffice made, read from the files and refused where
// cp1252 cannot hold them.
#include <gtest/gtest.h>

#include <QProcess>
#include <fstream>

#include "check/make/template_title.h"
#include "make_fixture.h"
#include "platform/authoring/host_files.h"

namespace {

// A document with the title `title`, made by pandoc as `name` in the current folder.
void pandocDocument(const std::string& name, const std::string& title) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before pandoc reads it.
    std::ofstream("in.md") << "Text\n";
    // Waits for pandoc to end. A program that cannot be started gives a negative status, so a
    // missing pandoc fails the assertion below.
    const int status = QProcess::execute(
        QStringLiteral("pandoc"),
        {QStringLiteral("--metadata"), QStringLiteral("title=") + QString::fromStdString(title),
         QStringLiteral("in.md"), QStringLiteral("-o"), QString::fromStdString(name)});
    // A failed ASSERT leaves only this helper; the calling test goes on and fails at its own
    // checks.
    ASSERT_EQ(status, 0) << name;
}

TEST(DocumentsMade, TitlesOfOdtAndDocx) {
    TempFolder folder;
    // No tool function is set: the titles of ODT and DOCX come out of the document's bytes. Only
    // the PDF test has to supply one.
    const make::Tools tools;
    for (const char* name : {"brief.odt", "brief.docx"}) {
        // The title carries a line break and brackets to show that it is cleaned on the way:
        // "Antrag\n auf [Urlaub]" must arrive as "Antrag auf (Urlaub)".
        pandocDocument(name, "Antrag\n auf [Urlaub]");
        const std::string path = folder.path() + "/" + name;
        const auto title =
            make::templateTitle(path, name, hostfiles::readFile(path, 1u << 24), tools);
        EXPECT_EQ(title.text, "Antrag auf (Urlaub)") << name;
        EXPECT_TRUE(title.fromDocument) << name;
    }
    // No title, or a format without one: the file name without its extension.
    pandocDocument("ohne.odt", "");
    const std::string path = folder.path() + "/ohne.odt";
    EXPECT_EQ(
        make::templateTitle(path, "ohne.odt", hostfiles::readFile(path, 1u << 24), tools).text,
        "ohne");
    EXPECT_EQ(make::templateTitle("", "Liste 3.txt", "Zeile", tools).text, "Liste 3");
    // The bytes begin like a zip archive but are none; the title falls back to the file name
    // instead of the call failing.
    EXPECT_EQ(make::templateTitle("", "kaputt.docx", "PK\x03\x04 no zip", tools).text, "kaputt");
}

TEST(DocumentsMade, PdfTitleFromLibreOffice) {
    TempFolder folder;
    pandocDocument("plan.odt", "Jahresplan [2026]");
    // A profile of its own keeps the conversion away from the user's settings and from a
    // LibreOffice already running, which could otherwise take over the request.
    const QString profile = QStringLiteral("-env:UserInstallation=file://") +
                            QString::fromStdString(folder.path()) + QStringLiteral("/profile");
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("soffice"),
                          {profile, QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                           QStringLiteral("pdf"), QStringLiteral("plan.odt")}),
        0);
    const std::string path = folder.path() + "/plan.pdf";
    make::Tools tools;
    // The PDF title is read from the path, not from the bytes handed to templateTitle, so the file
    // has to exist under that path.
    tools.pdfTitle = [](const std::string& pdf) {
        return pdf::Document(pdf).title().toStdString();
    };
    const auto title =
        make::templateTitle(path, "plan.pdf", hostfiles::readFile(path, 1u << 24), tools);
    EXPECT_EQ(title.text, "Jahresplan (2026)");
    EXPECT_TRUE(title.fromDocument);
}

TEST(DocumentsMade, ATitleCp1252CannotHoldNamesTheDocument) {
    MakeFixture f;
    // pandocDocument writes into the current folder, so the source folder has to be the current
    // one.
    QDir::setCurrent(QString::fromStdString(f.source));
    pandocDocument("Weg.odt", "Weg → Ziel");
    std::filesystem::remove(f.source + "/in.md");
    const std::string refusal = f.refusal();
    EXPECT_NE(refusal.find("the title of " + f.source + "/Weg.odt (tree.dat line 1)"),
              std::string::npos)
        << refusal;
    // The refusal must come before anything is written, the medium folder included.
    EXPECT_FALSE(std::filesystem::exists(f.medium));
}

} // namespace
