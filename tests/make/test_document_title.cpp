// Documents' own titles: the XML readers on their own, and documents made by pandoc.
#include <gtest/gtest.h>

#include <QProcess>
#include <fstream>

#include "check/make/document_title.h"
#include "check/make/template_title.h"
#include "platform/authoring/host_files.h"
#include "support/temp_folder.h"

namespace {

TEST(DocumentTitle, ReadsOnlyTheMetadataTitle) {
    const struct {
        const char* name;
        const char* xml;
        std::optional<std::string> odf;
        std::optional<std::string> ooxml;
    } cases[] = {
        {"odf",
         R"(<office:document-meta xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:dc="http://purl.org/dc/elements/1.1/"><office:meta><dc:title>Mahnung &amp; Co</dc:title></office:meta></office:document-meta>)",
         "Mahnung & Co", std::nullopt},
        {"ooxml",
         R"(<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:creator>X</dc:creator><dc:title>Kündigung</dc:title></cp:coreProperties>)",
         std::nullopt, "Kündigung"},
        {"title elsewhere",
         R"(<office:document-meta xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>no</dc:title><office:meta/></office:document-meta>)",
         std::nullopt, std::nullopt},
        {"other namespace",
         R"(<office:document-meta xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:dc="urn:x"><office:meta><dc:title>no</dc:title></office:meta></office:document-meta>)",
         std::nullopt, std::nullopt},
        {"broken", "<office:meta><dc:title>unclosed", std::nullopt, std::nullopt},
        {"empty", "", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(make::odfTitle(c.xml), c.odf) << c.name;
        EXPECT_EQ(make::ooxmlTitle(c.xml), c.ooxml) << c.name;
    }
}

TEST(DocumentTitle, CleansForACatalogueLine) {
    EXPECT_EQ(make::cleanTitle("  Brief\r\n an\t\tdie [Bank]  "), "Brief an die (Bank)");
    EXPECT_EQ(make::cleanTitle("\nA\x01"
                               "B"),
              "A B");
    EXPECT_EQ(make::cleanTitle(" \t\n"), "");
}

// A document with the title `title`, made by pandoc as `name` in the current folder.
void pandocDocument(const std::string& name, const std::string& title) {
    std::ofstream("in.md") << "Text\n";
    const int status = QProcess::execute(
        QStringLiteral("pandoc"),
        {QStringLiteral("--metadata"), QStringLiteral("title=") + QString::fromStdString(title),
         QStringLiteral("in.md"), QStringLiteral("-o"), QString::fromStdString(name)});
    ASSERT_EQ(status, 0) << name;
}

TEST(DocumentTitle, FromDocumentsPandocMade) {
    TempFolder folder;
    const make::Tools tools;
    for (const char* name : {"brief.odt", "brief.docx"}) {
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
    EXPECT_EQ(make::templateTitle("", "kaputt.docx", "PK\x03\x04 no zip", tools).text, "kaputt");
}

} // namespace
