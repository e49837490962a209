// The font and colour tables of an RTF document, and its code page.
#pragma once

#include "rtf/code_pages.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rtf {

/// One `\fonttbl` entry.
struct FontEntry {
    std::string rawName; // bytes as written, up to the ';'
    bool nameDone = false;
    int charset = -1; // -1: none given
    int codePage = 0; // \cpg; 0: none given
    QFont::StyleHint hint = QFont::AnyStyle;
    // Filled when the font table ends:
    QString family;
    SymbolSet symbols = SymbolSet::None;
    int textCodePage = 1252;
};

/// What the header of a document defines for its body.
struct DocumentTables {
    std::map<int, FontEntry> fonts;
    std::vector<std::optional<QColor>> colors; // nullopt: the automatic colour
    int codePage = 1252;

    const FontEntry* font(int index) const {
        const auto found = fonts.find(index);
        return found == fonts.end() ? nullptr : &found->second;
    }
    std::optional<QColor> color(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= colors.size()) return std::nullopt;
        return colors[static_cast<std::size_t>(index)];
    }
};

} // namespace rtf
