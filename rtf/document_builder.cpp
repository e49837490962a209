// Builds the QTextDocument: runs of text, held-back paragraph marks, tables row by row.
#include "rtf/document_builder.h"

#include <QImage>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <algorithm>

namespace rtf {

namespace {

// Word itself allows 63 columns; more would only be a way to make the layout crawl.
constexpr int maxColumns = 64;
// Qt rescans every frame of a document when it inserts one, so each table costs as much as
// all before it; beyond this many, rows are shown as lines with their cells apart by tabs.
constexpr int maxTables = 100;
constexpr double twipsPerPixel = 15.0;

QTextTableFormat tableFormat(const RowStyle& row, int columns) {
    QTextTableFormat format;
    format.setCellSpacing(0);
    format.setCellPadding(std::clamp(row.gap / twipsPerPixel, 2.0, 20.0));
    format.setBorder(row.borders ? 1 : 0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::black);
    format.setBorderCollapse(true);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    if (static_cast<int>(row.cellEdges.size()) != columns) return format;

    QList<QTextLength> widths;
    // Edges are any int the text gives; their differences are taken as doubles.
    const double total = std::max(1.0, static_cast<double>(row.cellEdges.back()) - row.left);
    double previous = row.left;
    for (const int edge : row.cellEdges) {
        const double width = std::max(1.0, edge - previous);
        widths.append(QTextLength(QTextLength::PercentageLength, 100.0 * width / total));
        previous = std::max(previous, static_cast<double>(edge));
    }
    format.setColumnWidthConstraints(widths);
    return format;
}

} // namespace

DocumentBuilder::DocumentBuilder(QTextDocument& document)
    : m_document(document), m_cursor(&document), m_batch(&document) {
    // One edit for the whole stream: Qt then neither lays out nor reports each insertion.
    m_batch.beginEditBlock();
}

void DocumentBuilder::text(const QString& text, const QTextCharFormat& format, bool inTable,
                           const RowStyle& row) {
    if (text.isEmpty()) return;
    placeCursor(inTable, row);
    if (!m_run.isEmpty() && format != m_runFormat) flushRun();
    if (m_run.isEmpty()) m_runFormat = format;
    m_run += text;
    m_blockHasContent = true;
}

void DocumentBuilder::image(const QImage& image, double width, double height,
                            const QTextCharFormat& format, bool inTable, const RowStyle& row) {
    placeCursor(inTable, row);
    flushRun();
    const QString name = QStringLiteral("rtf-picture:%1").arg(++m_imageCount);
    m_document.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat picture;
    picture.merge(format);
    picture.setName(name);
    picture.setWidth(width);
    picture.setHeight(height);
    m_cursor.insertImage(picture);
    m_blockHasContent = true;
}

void DocumentBuilder::paragraphEnd(const QTextBlockFormat& format, bool inTable,
                                   const RowStyle& row) {
    placeCursor(inTable, row);
    flushRun();
    m_cursor.setBlockFormat(format);
    m_pendingBreak = true;
}

void DocumentBuilder::cellEnd(const QTextBlockFormat& format, const RowStyle& row) {
    if (!m_table && m_tableCount >= maxTables) {
        // A cell's own paragraph mark does not end the line of its row.
        m_pendingBreak = false;
        placeCursor(false, row);
        flushRun();
        m_cursor.insertText(QStringLiteral("\t"));
        m_cursor.setBlockFormat(format);
        m_textRowOpen = true;
        return;
    }
    if (m_table && !m_rowEnded && m_pendingBreak) {
        // The cell's last paragraph mark was its end; that paragraph already has its format.
        m_pendingBreak = false;
    } else {
        placeCursor(true, row);
        flushRun();
        m_cursor.setBlockFormat(format);
    }
    m_cellEnded = true;
}

void DocumentBuilder::rowEnd() {
    if (!m_table) {
        m_pendingBreak = m_pendingBreak || m_textRowOpen;
        m_textRowOpen = false;
        return;
    }
    flushRun();
    m_rowEnded = true;
    m_cellEnded = false;
    m_pendingBreak = false;
}

void DocumentBuilder::finish(const QTextBlockFormat& format) {
    flushRun();
    // After a paragraph mark the paragraph being read is the empty one it held back: the
    // ended paragraph keeps the format it had at its mark.
    if (m_blockHasContent && !m_pendingBreak) m_cursor.setBlockFormat(format);
    m_batch.endEditBlock();
}

void DocumentBuilder::flushRun() {
    if (m_run.isEmpty()) return;
    m_cursor.insertText(m_run, m_runFormat);
    m_run.clear();
}

void DocumentBuilder::placeCursor(bool inTable, const RowStyle& row) {
    if (m_table && m_rowEnded && !inTable) leaveTable();
    if (inTable && !m_table && m_tableCount < maxTables) return startTable(row);
    if (m_table && m_rowEnded) {
        flushRun();
        m_table->appendRows(1);
        ++m_row;
        m_column = 0;
        m_cursor = m_table->cellAt(m_row, 0).firstCursorPosition();
        m_rowEnded = false;
        m_pendingBreak = false;
        m_blockHasContent = false;
    }
    if (m_table && m_cellEnded) enterNextCell();
    if (m_pendingBreak) {
        flushRun();
        m_cursor.insertBlock();
        m_pendingBreak = false;
        m_blockHasContent = false;
    }
}

void DocumentBuilder::startTable(const RowStyle& row) {
    // The table goes after the current paragraph, which Qt keeps as the block before it.
    flushRun();
    const int columns = std::clamp(static_cast<int>(row.cellEdges.size()), 1, maxColumns);
    m_table = m_cursor.insertTable(1, columns, tableFormat(row, columns));
    ++m_tableCount;
    m_cursor = m_table->cellAt(0, 0).firstCursorPosition();
    m_row = 0;
    m_column = 0;
    m_rowEnded = false;
    m_cellEnded = false;
    m_pendingBreak = false;
    m_blockHasContent = false;
}

void DocumentBuilder::leaveTable() {
    flushRun();
    m_cursor = m_table->lastCursorPosition();
    m_cursor.movePosition(QTextCursor::NextBlock);
    m_table = nullptr;
    m_pendingBreak = false;
    m_blockHasContent = false;
}

void DocumentBuilder::enterNextCell() {
    m_cellEnded = false;
    if (m_column + 1 >= m_table->columns()) {
        if (m_table->columns() >= maxColumns) {
            // Cells beyond the last column continue the last cell as new paragraphs.
            m_pendingBreak = true;
            return;
        }
        m_table->appendColumns(1);
        QTextTableFormat format = m_table->format();
        format.clearColumnWidthConstraints();
        m_table->setFormat(format);
    }
    ++m_column;
    m_cursor = m_table->cellAt(m_row, m_column).firstCursorPosition();
    m_blockHasContent = false;
}

} // namespace rtf
