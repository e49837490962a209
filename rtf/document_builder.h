// Writes read RTF content into a QTextDocument: text runs, paragraphs, tables and pictures.
#pragma once

#include "rtf/formatting.h"

#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>

class QImage;
class QTextDocument;
class QTextTable;

namespace rtf {

/// Appends content at the end of a document. Paragraph marks are held back until more content
/// follows, so that the last paragraph mark of a stream or of a table cell adds no empty line.
class DocumentBuilder {
public:
    explicit DocumentBuilder(QTextDocument& document);

    /// Text in one format; `inTable` says whether its paragraph belongs to a table row.
    void text(const QString& text, const QTextCharFormat& format, bool inTable,
              const RowStyle& row);
    /// A picture shown at `width` × `height` pixels.
    void image(const QImage& image, double width, double height, const QTextCharFormat& format,
               bool inTable, const RowStyle& row);
    /// Ends the paragraph being read; it takes `format`.
    void paragraphEnd(const QTextBlockFormat& format, bool inTable, const RowStyle& row);
    /// Ends the table cell being read; its last paragraph takes `format`.
    void cellEnd(const QTextBlockFormat& format, const RowStyle& row);
    /// Ends the table row being read.
    void rowEnd();
    /// Ends the document; the paragraph being read, if it has content, takes `format`. Must be
    /// called once, last.
    void finish(const QTextBlockFormat& format);

private:
    void flushRun();
    void placeCursor(bool inTable, const RowStyle& row);
    void startTable(const RowStyle& row);
    void leaveTable();
    void enterNextCell();

    QTextDocument& m_document;
    QTextCursor m_cursor;
    QTextCursor m_batch;
    QString m_run;
    QTextCharFormat m_runFormat;
    bool m_pendingBreak = false;
    bool m_blockHasContent = false;
    QTextTable* m_table = nullptr;
    int m_row = 0;
    int m_column = 0;
    bool m_rowEnded = false;
    bool m_cellEnded = false;
    int m_imageCount = 0;
    int m_tableCount = 0;
    bool m_textRowOpen = false;
};

} // namespace rtf
