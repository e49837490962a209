// Reads the tips text into a QTextDocument: RTF as word processors write it, or plain text.
#pragma once

#include <string_view>

class QTextDocument;

namespace rtf {

/// True when `bytes` open the way an RTF stream must, with "{\rtf" (or "{\urtf").
bool isRtf(std::string_view bytes);

/// Fills `document` (cleared first) from RTF bytes. Returns false, leaving the document
/// untouched, when the bytes are not RTF, i.e. when the rich-text control would report an
/// error for RTF reading; the caller then shows the file as plain text. Text without a font of
/// its own uses document->defaultFont(). Damaged RTF shows what could be read.
bool read(std::string_view bytes, QTextDocument& document);

/// Fills `document` (cleared first) with `bytes` as plain cp1252 text, as the rich-text
/// control shows a stream it reads as text: CR, LF and CR LF each end a paragraph; control
/// characters other than the tab are not shown.
void readPlainText(std::string_view bytes, QTextDocument& document);

} // namespace rtf
