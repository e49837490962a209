// The character, paragraph and table-row settings an RTF group carries, in RTF units.
#pragma once

#include <vector>

namespace rtf {

/// Character settings. Sizes in half points; font and colours as table indexes, -1 for none.
struct CharStyle {
    int font = -1;
    int halfPoints = 0; // 0: the document's default size
    int foreground = -1;
    int background = -1;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    bool smallCaps = false;
    bool allCaps = false;
    enum class Script { Normal, Super, Sub } script = Script::Normal;

    bool operator==(const CharStyle&) const = default;
};

/// Paragraph settings. Lengths in twips (1/1440 inch).
struct ParaStyle {
    enum class Align { Left, Center, Right, Justify } align = Align::Left;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int lineSpacing = 0; // \sl: >0 at least, <0 exactly, 0 single
    bool lineMultiple = false;
    bool inTable = false;
    std::vector<int> tabs;
    int listOverride = 0; // \ls: the list the paragraph is an item of; 0 none
    int listLevel = 0;    // \ilvl
    int pn = -1;          // older numbering: its definition's index; -1 none

    bool operator==(const ParaStyle&) const = default;
};

/// The definition of the table row being read: cell right edges in twips, borders, gap.
struct RowStyle {
    std::vector<int> cellEdges;
    int left = 0;
    int gap = 0;
    bool borders = false;
};

} // namespace rtf
