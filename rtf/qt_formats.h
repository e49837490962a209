// Turns RTF character and paragraph settings into Qt text formats.
#pragma once

#include "rtf/document_tables.h"
#include "rtf/formatting.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>

namespace rtf {

/// The Qt format of `style`. Without a font of its own (or for characters a symbol font was
/// translated from, `plainFamily`) the text keeps the document's default font family; without
/// a size, its default size.
QTextCharFormat charFormat(const CharStyle& style, const DocumentTables& tables, bool plainFamily);

/// The Qt format of `style`, lengths turned from twips into pixels at 96 per inch.
QTextBlockFormat blockFormat(const ParaStyle& style);

} // namespace rtf
