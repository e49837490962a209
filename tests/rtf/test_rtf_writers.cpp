// Tests the RTF reader against real word processors: the text it shows for each writer's RTF
// is the text that writer's own plain-text export gives (tests/data/rtf/writers).
#include "tests/rtf/rtf_test_support.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <gtest/gtest.h>

using rtftest::load;

namespace {

std::string writerFile(const std::string& name) {
    return rtftest::fixture("writers/" + name);
}

// The words of a text in order. List markers at the start of a line, table rules, and picture
// placeholders ("[Logo]") are layout, which each export writes its own way; words are not.
QStringList words(const QString& text) {
    static const QRegularExpression marker(
        QStringLiteral("^\\s*(?:[-•◦▪–*]|\\d+(?:\\.\\d+)*[.)]|\\(?[a-z][.)]|[ivx]+[.)])(?=\\s)"));
    static const QRegularExpression picture(QStringLiteral("^\\[[^\\]]*\\]$"));
    QStringList out;
    for (QString line : text.split(QRegularExpression(QStringLiteral("[\\n\\x{2028}]")))) {
        line.remove(QChar(0xFEFF));
        line.remove(marker);
        for (const QString& word :
             line.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
            const bool hasText = std::any_of(word.begin(), word.end(), [](QChar c) {
                return c.isLetterOrNumber() || c == QChar(0x20AC);
            });
            if (hasText && !picture.match(word).hasMatch()) out << word;
        }
    }
    return out;
}

// Lines that are list items: a marker, then blanks or nothing (an empty item).
int items(const QString& text) {
    static const QRegularExpression item(QStringLiteral(
        "^\\s*(?:[-•◦▪➢–*]|\\d+(?:\\.\\d+)*[.)]|\\(?[a-z][.)]|[ivx]+[.)])(?:\\s|$)"));
    int count = 0;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\\n\\x{2028}]"))))
        count += item.match(line).hasMatch() ? 1 : 0;
    return count;
}

struct Writer {
    const char* name;
    /// Lines the reader shows with their list markers, as the writer numbers them.
    std::vector<const char*> markedLines;
    /// The writer's text export marks list items too (AbiWord's does not), so both show as
    /// many items.
    bool exportShowsItems = true;
};

} // namespace

TEST(RtfWriters, ShowTheWordsOfTheWritersOwnTextExport) {
    const Writer writers[] = {
        {"libreoffice",
         {"•\tÖffnen Sie eine Vorlage", "•\tmit einem Doppelklick", "1.\tErster Schritt",
          "2.\tUnterpunkt zwei", "2.\tZweiter Schritt"}},
        // Blank markers for its numbered items: rebuilt from the list table.
        {"abiword",
         {"•\tÖffnen Sie eine Vorlage", "•\tmit einem Doppelklick", "1.\tErster Schritt",
          "1.2.\tUnterpunkt zwei", "2.\tZweiter Schritt"},
         false},
        {"pandoc",
         {"•\tÖffnen Sie eine Vorlage", "–\tmit einem Doppelklick", "1.\tErster Schritt",
          "b.\tUnterpunkt zwei", "2.\tZweiter Schritt"}},
        {"latex2rtf",
         {"•\tÖffnen Sie eine Vorlage", "•\tmit einem Doppelklick", "1.\tErster Schritt",
          "(b)\tUnterpunkt zwei", "2.\tZweiter Schritt"}},

        // Word's Wingdings bullets, which LibreOffice writes without naming their font.
        {"lebenslauf_libreoffice",
         {"▪\tProjektleitung im Büro", "➢\tUnterpunkt mit Pfeil", "▪\tStudium in Köln"}},
        // Empty items that end sections: the section break after them adds no item.
        {"resume_libreoffice", {}},
    };
    for (const Writer& writer : writers) {
        SCOPED_TRACE(writer.name);
        const std::string base = writer.name;
        const auto loaded = load(writerFile(base + ".rtf"));
        ASSERT_TRUE(loaded.ok);
        const QString shown = loaded.text();
        const std::string exported = writerFile(base + ".txt");
        ASSERT_FALSE(exported.empty());
        EXPECT_EQ(words(shown).join(u' ').toStdString(),
                  words(QString::fromStdString(exported)).join(u' ').toStdString())
            << shown.toStdString();
        QStringList lines = shown.split(u'\n');
        for (QString& line : lines)
            line = line.trimmed();
        for (const char* line : writer.markedLines)
            EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
        if (writer.exportShowsItems) {
            EXPECT_EQ(items(shown), items(QString::fromStdString(exported))) << shown.toStdString();
        }
    }
}
