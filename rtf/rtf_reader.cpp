// Entry points of the RTF reader: detection, RTF reading and the plain-text fallback.
#include "rtf/rtf_reader.h"

#include "platform/codepage.h"
#include "rtf/parser.h"

#include <QTextDocument>
#include <QTextOption>

namespace rtf {

namespace {

// Tab stops every half inch, as in the rich-text control, until the text sets its own.
constexpr double defaultTabPixels = 48.0;

void prepare(QTextDocument& document) {
    document.clear();
    QTextOption option = document.defaultTextOption();
    option.setTabStopDistance(defaultTabPixels);
    document.setDefaultTextOption(option);
}

} // namespace

// Only the very first bytes count; a blank or byte order mark before the brace makes the text
// plain.
bool isRtf(std::string_view bytes) {
    return bytes.starts_with("{\\rtf") || bytes.starts_with("{\\urtf");
}

bool read(std::string_view bytes, QTextDocument& document) {
    // Tested before prepare() clears anything, so that a false result leaves the document as it
    // was.
    if (!isRtf(bytes)) return false;
    prepare(document);
    // Undo is off while the document fills, so that the insertions are not recorded as undo steps;
    // the earlier setting is put back afterwards.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    Parser(bytes, document).run();
    document.setUndoRedoEnabled(undo);
    return true;
}

void readPlainText(std::string_view bytes, QTextDocument& document) {
    QString text;
    // Each byte adds at most one QChar, so this reserve is enough for the whole text.
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // The CR of a CR LF pair is dropped and its LF makes the line end, so "a\r\nb" becomes two
        // paragraphs, not three.
        if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        if (byte == '\r' || byte == '\n') {
            text.append(QChar(u'\n'));
            continue;
        }
        const char32_t c = codepage::toUnicode(byte);
        if (c >= 0x20 || c == U'\t') text.append(QChar(static_cast<char16_t>(c)));
    }
    prepare(document);
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.setPlainText(text);
    document.setUndoRedoEnabled(undo);
}

} // namespace rtf
