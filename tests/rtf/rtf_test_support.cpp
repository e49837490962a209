// Helpers for the RTF reader tests.
#include "tests/rtf/rtf_test_support.h"

#include "rtf/rtf_reader.h"
#include "test_paths.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextTable>
#include <fstream>
#include <iterator>

namespace rtftest {

namespace {

// Turns RTF bytes into a QTextDocument and lets tests look into the result. load() makes sure that
// a QGuiApplication exists, reads the bytes with rtf::read and keeps its return value; the lookup
// functions then work on the finished document. charFormatOf and blockFormatOf both go through
// find(), so they share its fallback to the document's start when the text is not there.
void ensureApplication() {
    // QGuiApplication keeps references to argc and argv for its whole life, so they are static.
    static int argc = 1;
    static char name[] = "test_rtf_reader";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app =
        QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)app;
}

QTextCursor find(const QTextDocument& document, const QString& needle) {
    const QTextCursor found = document.find(needle, 0, QTextDocument::FindCaseSensitively);
    QTextCursor at(const_cast<QTextDocument*>(&document));
    // charFormat() reports the character before the cursor, hence the + 1: a needle found at
    // position 5 puts the cursor at 6, just behind its first character.
    at.setPosition(found.isNull() ? 0 : found.selectionStart() + 1);
    return at;
}

} // namespace

QString Loaded::text() const {
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines.join(u'\n');
}

Loaded load(std::string_view bytes) {
    ensureApplication();
    Loaded loaded{std::make_unique<QTextDocument>(), false};
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    loaded.document->setDefaultFont(font);
    loaded.ok = rtf::read(bytes, *loaded.document);
    return loaded;
}

std::string fixture(const std::string& name) {
    std::ifstream in(std::string(START_TEST_DATA_DIR) + "/rtf/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QTextCharFormat charFormatOf(const QTextDocument& document, const QString& needle) {
    return find(document, needle).charFormat();
}

QTextBlockFormat blockFormatOf(const QTextDocument& document, const QString& needle) {
    return find(document, needle).blockFormat();
}

std::vector<QTextTable*> tables(const QTextDocument& document) {
    std::vector<QTextTable*> found;
    // Only direct children of the root frame are looked at, so a table inside a table cell is not
    // listed.
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame)) found.push_back(table);
    return found;
}

QString cellText(QTextTable* table, int row, int column) {
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    // selectedText() gives U+2029 instead of a newline where a cell holds several paragraphs.
    return cursor.selectedText();
}

QStringList pictureNames(const QTextDocument& document) {
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                names << it.fragment().charFormat().toImageFormat().name();
    return names;
}

} // namespace rtftest
