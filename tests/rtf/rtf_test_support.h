// Helpers for the RTF reader tests: loading bytes or fixtures and looking into the document.
#pragma once

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QTextTable;

namespace rtftest {

/// A document read from RTF bytes, with what read() returned.
struct Loaded {
    std::unique_ptr<QTextDocument> document;
    bool ok = false;
    /// The text of every paragraph (table cells included), one per line; unlike
    /// toPlainText(), line breaks and no-break spaces stay as they are.
    QString text() const;
};

/// Reads `bytes` into a fresh document whose default font is a known one.
Loaded load(std::string_view bytes);

/// The bytes of tests/data/rtf/`name`.
std::string fixture(const std::string& name);

/// The character format of the first character of `needle`'s first occurrence.
QTextCharFormat charFormatOf(const QTextDocument& document, const QString& needle);

/// The block format of the paragraph that holds `needle`.
QTextBlockFormat blockFormatOf(const QTextDocument& document, const QString& needle);

/// The tables of the document, in order.
std::vector<QTextTable*> tables(const QTextDocument& document);

/// The text of a table cell.
QString cellText(QTextTable* table, int row, int column);

/// Names of the pictures placed in the text, in order.
QStringList pictureNames(const QTextDocument& document);

} // namespace rtftest
