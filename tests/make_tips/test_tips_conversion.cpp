// start-make's tips through the real converters: Markdown and HTML by pandoc, ODT and DOCX by
// LibreOffice, each read back with the window's RTF reader.
#include <QProcess>

#include "tips_folder.h"

namespace {

const char* kMarkdown = "# Tipps\n\nSch\xC3\xB6ne **Gr\xC3\xBC\xC3\x9F\x65** zum Start.\n\n"
                        "- Vorlage w\xC3\xA4hlen\n- Doppelklick\n";

// A document made from the Markdown by pandoc, as an author's word processor would save it.
void pandoc(const TempFolder& folder, const char* target) {
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(folder.path()));
    process.start(QStringLiteral("pandoc"),
                  {QStringLiteral("source.md"), QStringLiteral("-o"), QString::fromLatin1(target)});
    ASSERT_TRUE(process.waitForFinished(120000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

void expectShown(const std::string& path) {
    std::string rtf;
    try {
        rtf = make::tipsRtf(path);
    } catch (const make::MakeError& error) {
        FAIL() << error.what();
    }
    EXPECT_TRUE(rtf.starts_with("{\\rtf")) << path;
    const QString shown = shownText(rtf);
    EXPECT_TRUE(shown.contains(QStringLiteral("Tipps"))) << path << ": " << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Schöne Grüße zum Start."))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Vorlage wählen"))) << shown.toStdString();
}

TEST(TipsConversion, MarkdownAndHtmlThroughPandoc) {
    TempFolder folder;
    folder.write("-s tips.md", kMarkdown);
    expectShown(folder.path() + "/-s tips.md");
    folder.write("source.md", kMarkdown);
    pandoc(folder, "tips.HTML");
    expectShown(folder.path() + "/tips.HTML");
}

TEST(TipsConversion, OdtAndDocxThroughLibreOffice) {
    TempFolder folder;
    folder.write("source.md", kMarkdown);
    pandoc(folder, "tips.odt");
    pandoc(folder, "-tips.docx");
    expectShown(folder.path() + "/tips.odt");
    expectShown(folder.path() + "/-tips.docx");
}

} // namespace
