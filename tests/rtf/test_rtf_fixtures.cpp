// Tests the RTF reader on files written by real word processors and on the demo medium's tips.
#include "test_paths.h"
#include "tests/rtf/rtf_test_support.h"

#include <QColor>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

using rtftest::blockFormatOf;
using rtftest::charFormatOf;
using rtftest::load;

namespace {

// pandoc and LibreOffice wrote these from the same German text (tipps_quelle.*).
void expectTheGermanSample(const rtftest::Loaded& loaded) {
    ASSERT_TRUE(loaded.ok);
    const QString text = loaded.text();
    // Fragments instead of the whole text, because two different writers produced the files. List
    // markers are expected as characters followed by a tab; the marker of a QTextList would not
    // appear in the block's text.
    for (const char* part :
         {"Hinweise zur Übersicht", "Die Vorlagen für Büro und Haushalt", "9,99", "€.",
          "Größere Änderungen", "•\tÖffnen Sie eine Vorlage", "•\tÄnderungen speichern",
          "1.\tErster Schritt", "2.\tZweiter Schritt", "Ende der Hinweise."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();
    const QTextDocument& doc = *loaded.document;
    EXPECT_EQ(charFormatOf(doc, "Büro").fontWeight(), QFont::Bold);
    EXPECT_TRUE(charFormatOf(doc, "Haushalt").fontItalic());
    // Shows that bold ends again and is not simply set everywhere.
    EXPECT_NE(charFormatOf(doc, "kosten").fontWeight(), QFont::Bold);
    EXPECT_GT(charFormatOf(doc, "Hinweise zur").fontPointSize(), 16.0);

    const auto tables = rtftest::tables(doc);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->rows(), 3);
    EXPECT_EQ(tables[0]->columns(), 2);
    EXPECT_EQ(rtftest::cellText(tables[0], 0, 0), QStringLiteral("Vorlage"));
    EXPECT_EQ(rtftest::cellText(tables[0], 2, 0), QString::fromUtf8("Küchenplan"));
    EXPECT_EQ(rtftest::cellText(tables[0], 2, 1), QString::fromUtf8("3 €"));

    const QStringList pictures = rtftest::pictureNames(doc);
    ASSERT_EQ(pictures.size(), 1);
    // The name in the image format is also the key of the document's resource; the decoded image
    // has to lie there under it, or the text would point to nothing.
    const QImage image =
        doc.resource(QTextDocument::ImageResource, QUrl(pictures[0])).value<QImage>();
    EXPECT_EQ(image.size(), QSize(48, 32));
}

} // namespace

TEST(RtfFixtures, Pandoc) {
    const auto loaded = load(rtftest::fixture("pandoc.rtf"));
    expectTheGermanSample(loaded);
}

TEST(RtfFixtures, LibreOffice) {
    const auto loaded = load(rtftest::fixture("libreoffice.rtf"));
    expectTheGermanSample(loaded);
    const QTextDocument& doc = *loaded.document;
    // Alignment, colours, exact sizes and font names are checked here and not in the shared
    // helper, so they are not asked of the Pandoc file.
    EXPECT_EQ(blockFormatOf(doc, "Hinweise zur").alignment(), Qt::AlignHCenter);
    EXPECT_EQ(charFormatOf(doc, "Größere").foreground().color(), QColor(192, 0, 0));
    EXPECT_DOUBLE_EQ(charFormatOf(doc, "möglich").fontPointSize(), 18.0);
    EXPECT_EQ(charFormatOf(doc, "Die Vorlagen").fontFamilies().toStringList(),
              QStringList{"Liberation Serif"});
    // The picture's paragraph is right-aligned, the text after it left again.
    EXPECT_EQ(blockFormatOf(doc, "Ende der").alignment(), Qt::AlignLeft);
}

TEST(RtfFixtures, WordPadStyle) {
    const auto loaded = load(rtftest::fixture("wordpad.rtf"));
    ASSERT_TRUE(loaded.ok);
    const QTextDocument& doc = *loaded.document;
    // The whole text is compared, so a single stray or lost character fails. text() puts a newline
    // between paragraphs, while the line break within the last one stays U+2028.
    EXPECT_EQ(
        loaded.text(),
        QString::fromUtf8("Grüße aus dem Büro\n"
                          "Preis: 9,99 € – kursiv, unterstrichen, durch, rot, H2O, markiert.\n"
                          "•\tErster Punkt\n•\tZweiter Punkt\n1.\tNummer eins\n"
                          "Rechts in Times\nBlocksatz mit\u2028Zeilenumbruch und\tTabulator."));
    EXPECT_EQ(blockFormatOf(doc, "Grüße").alignment(), Qt::AlignHCenter);
    EXPECT_EQ(charFormatOf(doc, "Grüße").fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(charFormatOf(doc, "Grüße").fontPointSize(), 16.0);
    EXPECT_EQ(charFormatOf(doc, "rot").foreground().color(), QColor(192, 0, 0));
    EXPECT_EQ(charFormatOf(doc, "markiert").background().color(), QColor(0, 0, 255));
    // The lookup reads the first character of the needle, so this is the format of the 2; the O
    // only makes the needle more specific.
    EXPECT_EQ(charFormatOf(doc, "2O").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    // The Symbol font's bullet is drawn in the text font.
    EXPECT_FALSE(charFormatOf(doc, "•").fontFamilies().toStringList().contains("Symbol"));
    // The negative indent pulls the first line back: the marker starts at 48 - 24 = 24, and
    // further lines of the item start at 48.
    EXPECT_DOUBLE_EQ(blockFormatOf(doc, "Erster").leftMargin(), 48.0);
    EXPECT_DOUBLE_EQ(blockFormatOf(doc, "Erster").textIndent(), -24.0);
    EXPECT_EQ(blockFormatOf(doc, "Rechts").alignment(), Qt::AlignRight);
    EXPECT_EQ(charFormatOf(doc, "Rechts").fontFamilies().toStringList(),
              QStringList{"Times New Roman"});
    EXPECT_EQ(blockFormatOf(doc, "Blocksatz").alignment(), Qt::AlignJustify);
}

TEST(RtfFixtures, WordStyle) {
    const auto loaded = load(rtftest::fixture("word.rtf"));
    ASSERT_TRUE(loaded.ok);
    const QTextDocument& doc = *loaded.document;
    const QString text = loaded.text();
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("Überschrift für Word\nDer Euro € und "
                                                  "Anführungszeichen “so”, ‘so’ — geschütztes")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("•\tPunkt mit Symbol\n▪\tPunkt mit Wingdings")));
    EXPECT_TRUE(text.contains(QStringLiteral("Verweis")));
    // An RTF link has an instruction part with HYPERLINK and a result part; only the result,
    // Verweis, may show. The other words must likewise stay out of the text.
    for (const char* hidden : {"versteckt", "HYPERLINK", "Normal", "Jemand", "504b", "Default"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(hidden))) << hidden;
    EXPECT_EQ(charFormatOf(doc, "Überschrift").foreground().color(), QColor(0, 112, 192));
    EXPECT_DOUBLE_EQ(charFormatOf(doc, "Überschrift").fontPointSize(), 18.0);
    EXPECT_EQ(charFormatOf(doc, "Der Euro").fontFamilies().toStringList(), QStringList{"Calibri"});

    const auto tables = rtftest::tables(doc);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->rows(), 2);
    EXPECT_EQ(tables[0]->columns(), 2);
    EXPECT_EQ(rtftest::cellText(tables[0], 1, 0), QString::fromUtf8("März"));
    EXPECT_EQ(charFormatOf(doc, "Monat").fontWeight(), QFont::Bold);
    EXPECT_EQ(rtftest::pictureNames(doc).size(), 1);
    EXPECT_TRUE(text.endsWith(QStringLiteral("Ende.")));
}

TEST(RtfFixtures, PicturesOfEachKind) {
    const auto loaded = load(rtftest::fixture("pictures.rtf"));
    ASSERT_TRUE(loaded.ok);
    const QTextDocument& doc = *loaded.document;
    const QStringList pictures = rtftest::pictureNames(doc);
    // JPEG and PNG (through \bin) are shown; the metafile and the broken PNG are not.
    ASSERT_EQ(pictures.size(), 2);
    // A picture takes one object replacement character in the text, so the first such character
    // leads to the first picture, the JPEG. The width and height read here are the display size
    // held in the format, not the pixel size of the stored image.
    const QTextImageFormat jpeg =
        charFormatOf(doc, QString(QChar::ObjectReplacementCharacter)).toImageFormat();
    EXPECT_DOUBLE_EQ(jpeg.width(), 40.0);
    EXPECT_DOUBLE_EQ(jpeg.height(), 20.0);
    // The PNG is the second picture placed, so its name is at index 1; this time the stored image
    // itself is measured.
    const QImage png =
        doc.resource(QTextDocument::ImageResource, QUrl(pictures[1])).value<QImage>();
    EXPECT_EQ(png.size(), QSize(48, 32));
    // The broken picture leaves nothing behind, and the text after it follows its label directly.
    EXPECT_TRUE(loaded.text().endsWith(QStringLiteral("Kaputt: Ende")));
}

TEST(RtfFixtures, CodePagesOfOtherScripts) {
    // Code page 1251 has no ü or ß and no kana, so this text cannot come from decoding the whole
    // file with that one table; the reader has to combine several sources of characters.
    EXPECT_EQ(load(rtftest::fixture("cp1251.rtf")).text(),
              QString::fromUtf8("Привет, Grüße, мир\nあ"));
    EXPECT_EQ(load(rtftest::fixture("shift_jis.rtf")).text(), QString::fromUtf8("日本あい"));
}

TEST(RtfFixtures, DemoMediumTips) {
    std::ifstream in(START_SOURCE_DIR "/demo/medium/tips.rtf", std::ios::binary);
    // Stops here if the file cannot be opened; otherwise empty bytes would go to the reader and
    // the failure would not name its cause.
    ASSERT_TRUE(in) << "the demo medium has no tips.rtf";
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto loaded = load(bytes);
    ASSERT_TRUE(loaded.ok);
    const QString text = loaded.text();
    // Its heading is bold, its list has bullets, and no RTF markup shows.
    EXPECT_TRUE(text.contains(QString::fromUtf8("•\t"))) << text.toStdString();
    EXPECT_FALSE(text.contains(u'\\'));
    EXPECT_FALSE(text.contains(u'{'));
    QTextCursor first(loaded.document.get());
    // Position 1 is just behind the first character, and charFormat() describes the character
    // before the cursor.
    first.setPosition(1);
    EXPECT_EQ(first.charFormat().fontWeight(), QFont::Bold);
}

TEST(RtfFixtures, PandocListEndingTheDocumentKeepsItsTabStop) {
    // pandoc ends every paragraph with \par, the document's last list item too
    // (pandoc_liste.md made into pandoc_liste.rtf by pandoc -s -t rtf).
    const auto loaded = load(rtftest::fixture("pandoc_liste.rtf"));
    ASSERT_TRUE(loaded.ok);
    const QTextDocument& doc = *loaded.document;
    // The first two items are the ordinary case; the third ends the document and must have got the
    // same margins and tab stop.
    for (const char* item : {"Vorlage öffnen", "Felder ausfüllen", "Unter neuem Namen"}) {
        SCOPED_TRACE(item);
        const QTextBlockFormat format = blockFormatOf(doc, QString::fromUtf8(item));
        // Margin 24 and indent -24 put the marker at 0 and the item's text at 24.
        EXPECT_DOUBLE_EQ(format.leftMargin(), 24.0);
        EXPECT_DOUBLE_EQ(format.textIndent(), -24.0);
        // The marker's tab reaches the item's text, 24 pixels on, not the next default stop.
        ASSERT_FALSE(format.tabPositions().isEmpty());
        EXPECT_DOUBLE_EQ(format.tabPositions().first().position, 24.0);
    }
    // The space below the list is checked on its last item, the one that also ends the document.
    EXPECT_DOUBLE_EQ(blockFormatOf(doc, "Unter neuem Namen").bottomMargin(), 12.0);
}
