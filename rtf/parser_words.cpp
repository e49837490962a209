// The RTF parser's control words: document, tables, pictures, characters, paragraphs.
#include "rtf/parser.h"

#include <QTextDocument>
#include <QTextOption>
#include <algorithm>

namespace rtf {

namespace {

using K = Keyword;

// A switch with a parameter: on without one, off with 0.
bool toggle(const Token& token) {
    // \b and \b1 turn bold on, \b0 turns it off.
    return !token.hasParam || token.param != 0;
}

// More tab stops or cells than this in one paragraph or row only come from broken files.
constexpr std::size_t maxTabStops = 64;
// Entries past the limit are dropped, while the rest of the paragraph or row is still read.
constexpr std::size_t maxCellEdges = 64;

} // namespace

// The group's destination picks the handlers, because one word can mean different things: \f
// starts an entry in the font table, names a level's font in a list table and selects a font in
// body text.
void Parser::word(const Token& token, bool ignorable) {
    const Keyword keyword = keywordFor(token.text);
    // Comes before the test for skipped groups, since the raw bytes after \bin must be taken out
    // of the input there too. Left in place, they would be read as braces and words.
    if (keyword == K::Binary) return binary(token);
    Group& group = current();
    if (group.dest == Destination::Skip) return;
    // The bytes collected so far were written under the old settings, so they are decoded before
    // the word can change the font or code page.
    flushBytes();
    // "\*" marks a destination that a reader which does not know it skips whole.
    if (ignorable && keyword == K::Unknown) {
        group.dest = Destination::Skip;
        return;
    }
    // Any other control word ends the run of fallback characters; unicode() sets the count itself.
    if (keyword != K::Unicode) m_skipChars = 0;
    switch (group.dest) {
    case Destination::FontTable:
    case Destination::ColorTable:
        tableHeaderWord(keyword, token);
        return;
    case Destination::Picture:
        pictureWord(keyword, token);
        return;
    case Destination::ListTable:
    case Destination::LevelText:
        return listTableWord(keyword, token);
    case Destination::PnDefinition:
        return pnWord(keyword, token);
    case Destination::FieldInstruction:
    case Destination::PnTextBefore:
    case Destination::PnTextAfter:
        // Text that is kept rather than shown: its characters count, its layout does not.
        if (documentWord(keyword, token) || destinationWord(keyword)) return;
        if (characterWord(keyword, token)) return;
        specialCharacterWord(keyword);
        return;
    case Destination::Body:
    case Destination::Skip:
        break;
    }
    // Each handler returns true for a word it took, which stops the chain. A word that none of
    // them takes has no effect.
    if (documentWord(keyword, token) || destinationWord(keyword)) return;
    if (fieldWord(keyword) || listParagraphWord(keyword, token)) return;
    if (characterWord(keyword, token) || paragraphWord(keyword, token)) return;
    if (tableWord(keyword, token)) return;
    specialCharacterWord(keyword);
}

void Parser::binary(const Token& token) {
    // Taken whatever the destination is, so that reading resumes after the data. Without a
    // parameter the length is 0.
    const std::string_view data = m_tokens.takeBinary(token.hasParam ? token.param : 0);
    if (current().dest == Destination::Picture) m_picture.bytes.append(data);
}

bool Parser::documentWord(Keyword keyword, const Token& token) {
    switch (keyword) {
    case K::Ansi:
        // Holds until a later word names another page. Fonts without a code page of their own fall
        // back on it through their charset, as does text whose font is not in the table.
        m_tables.codePage = 1252;
        break;
    case K::Mac:
        m_tables.codePage = 10000;
        break;
    case K::Pc:
        m_tables.codePage = 437;
        break;
    case K::Pca:
        m_tables.codePage = 850;
        break;
    case K::AnsiCodePage:
        if (token.param > 0) m_tables.codePage = token.param;
        break;
    case K::DefaultFont:
        m_defaultFont = token.param;
        // Applies to the current group at once and is also kept for \plain. The font table may
        // come later, as the number is looked up when text is decoded or formatted.
        current().chars.font = token.param;
        break;
    case K::DefaultTab:
        if (token.param > 0) {
            QTextOption option = m_document.defaultTextOption();
            // Converts twips to pixels at 96 per inch, where 15 twips make one pixel: 720 becomes
            // 48, and the cap of 31680 becomes 2112. The option is read and written back so that
            // its other settings stay.
            option.setTabStopDistance(std::min(token.param, 31680) / 15.0);
            m_document.setDefaultTextOption(option);
        }
        break;
    case K::UnicodeSkip:
        current().unicodeSkip = std::max(0, token.param);
        break;
    case K::Unicode:
        unicode(token.param);
        break;
    default:
        return false;
    }
    return true;
}

// Changes the current group alone, so the closing brace brings the previous destination back.
bool Parser::destinationWord(Keyword keyword) {
    Group& group = current();
    switch (keyword) {
    case K::FontTable:
        group.dest = Destination::FontTable;
        // No entry is being read until a \f names one. Entries from an earlier font table stay,
        // whereas a new color table replaces the old one.
        m_tableFont = -1;
        break;
    case K::ColorTable:
        group.dest = Destination::ColorTable;
        m_tables.colors.clear();
        m_red = m_green = m_blue = 0;
        m_colorGiven = false;
        break;
    case K::Picture:
        group.dest = Destination::Picture;
        m_picture = Picture{};
        break;
    case K::SkippedDestination:
        group.dest = Destination::Skip;
        break;
    case K::ListText:
        // The destination stays Body, so the marker's text is decoded and formatted like other
        // text until output() diverts it to m_marker.
        group.listText = true;
        break;
    // Nothing changes, but as a known keyword it is not skipped after \*, so a picture inside the
    // group is still read.
    case K::ShapePicture:
        break;
    default:
        return false;
    }
    return true;
}

bool Parser::tableHeaderWord(Keyword keyword, const Token& token) {
    if (keyword == K::Font) {
        m_tableFont = token.param;
        // Defining a number again starts it afresh, so the last definition counts. The words and
        // name bytes that follow fill this entry.
        m_tables.fonts[token.param] = FontEntry{};
        return true;
    }
    // Color components are limited to a byte's range: \red300 becomes 255, and a negative value 0.
    const int level = std::clamp(token.param, 0, 255);
    switch (keyword) {
    case K::Red:
        m_red = level;
        break;
    case K::Green:
        m_green = level;
        break;
    case K::Blue:
        m_blue = level;
        break;
    default:
        break;
    }
    if (keyword == K::Red || keyword == K::Green || keyword == K::Blue) {
        // Tells black, written as \red0\green0\blue0, from an entry with no components, which
        // addColor() stores without a color. One component is enough; the others stay 0.
        m_colorGiven = true;
        return true;
    }
    auto found = m_tables.fonts.find(m_tableFont);
    if (found == m_tables.fonts.end()) return false;
    FontEntry& font = found->second;
    switch (keyword) {
    case K::FontCharset:
        font.charset = token.param;
        break;
    case K::FontCodePage:
        // A positive number here takes precedence over the charset when finishFontTable() picks
        // the code page.
        font.codePage = token.param;
        break;
    case K::FontRoman:
        font.hint = QFont::Serif;
        break;
    case K::FontSwiss:
        font.hint = QFont::SansSerif;
        break;
    case K::FontModern:
        font.hint = QFont::TypeWriter;
        break;
    case K::FontScript:
        font.hint = QFont::Cursive;
        break;
    case K::FontDecor:
        font.hint = QFont::Decorative;
        break;
    default:
        return false;
    }
    return true;
}

bool Parser::pictureWord(Keyword keyword, const Token& token) {
    switch (keyword) {
    case K::PngBlip:
        m_picture.format = Picture::Format::Png;
        break;
    case K::JpegBlip:
        m_picture.format = Picture::Format::Jpeg;
        break;
    case K::OtherBlip:
        m_picture.format = Picture::Format::Other;
        break;
    case K::PictureGoalWidth:
        // Size and scale are stored as given and reach decodePicture() together with the data when
        // the picture's group closes.
        m_picture.goalWidth = token.param;
        break;
    case K::PictureGoalHeight:
        m_picture.goalHeight = token.param;
        break;
    case K::PictureScaleX:
        m_picture.scaleX = token.param;
        break;
    case K::PictureScaleY:
        m_picture.scaleY = token.param;
        break;
    default:
        return false;
    }
    return true;
}

bool Parser::characterWord(Keyword keyword, const Token& token) {
    CharStyle& chars = current().chars;
    switch (keyword) {
    case K::Plain:
        chars = CharStyle{};
        // The style's own default does not know the document's font, so it is set after the reset.
        chars.font = m_defaultFont;
        break;
    case K::Font:
        chars.font = token.param;
        break;
    case K::FontSize:
        // Sizes are in half points: 24 is 12 pt, also used for a zero or negative value, and the
        // cap of 3276 is 1638 pt.
        chars.halfPoints = token.param > 0 ? std::min(token.param, 3276) : 24;
        break;
    case K::Bold:
        chars.bold = toggle(token);
        break;
    case K::Italic:
        chars.italic = toggle(token);
        break;
    case K::Underline:
        chars.underline = toggle(token);
        break;
    case K::UnderlineNone:
        chars.underline = false;
        break;
    case K::Strike:
        chars.strike = toggle(token);
        break;
    case K::Hidden:
        // Hidden text is dropped as it is read, so it neither opens a paragraph nor advances a
        // list.
        chars.hidden = toggle(token);
        break;
    case K::SmallCaps:
        chars.smallCaps = toggle(token);
        break;
    case K::AllCaps:
        chars.allCaps = toggle(token);
        break;
    case K::Super:
        // The script is a single value, so a later \sub replaces \super instead of adding to it.
        chars.script = CharStyle::Script::Super;
        break;
    case K::Sub:
        chars.script = CharStyle::Script::Sub;
        break;
    case K::NoSuperSub:
        chars.script = CharStyle::Script::Normal;
        break;
    case K::Foreground:
        // Kept as an index; the color is looked up when the format is built, which is why a change
        // of the table discards the cached format.
        chars.foreground = token.param;
        break;
    case K::Background:
        chars.background = token.param;
        break;
    default:
        return false;
    }
    return true;
}

bool Parser::paragraphWord(Keyword keyword, const Token& token) {
    Group& group = current();
    ParaStyle& para = group.para;
    switch (keyword) {
    case K::Par:
        // Opening comes first for an empty paragraph, so its list marker is in place before the
        // builder ends it. The formatting is the one in force at the mark, not at the paragraph's
        // start.
        endParagraph();
        m_builder.paragraphEnd(paragraphFormat(), para.inTable, m_row);
        break;
    case K::Section:
        // Writers end a section after the paragraph mark of its last paragraph; that mark
        // ended the paragraph, and the section break adds no empty one (nor a list item).
        if (!m_paragraphOpen) break;
        endParagraph();
        m_builder.paragraphEnd(paragraphFormat(), para.inTable, m_row);
        break;
    case K::Pard:
        // A list marker's group may reset the paragraph; its settings stay the list item's.
        if (!group.listText) para = ParaStyle{};
        break;
    case K::Line:
        // The line separator breaks the line within the same paragraph, so no new list item
        // begins.
        output(QStringLiteral("\u2028"));
        break;
    case K::Tab:
        output(QStringLiteral("\t"));
        break;
    case K::AlignLeft:
        para.align = ParaStyle::Align::Left;
        break;
    case K::AlignCenter:
        para.align = ParaStyle::Align::Center;
        break;
    case K::AlignRight:
        para.align = ParaStyle::Align::Right;
        break;
    case K::AlignJustify:
        para.align = ParaStyle::Align::Justify;
        break;
    case K::LeftIndent:
        para.leftIndent = token.param;
        break;
    case K::RightIndent:
        para.rightIndent = token.param;
        break;
    case K::FirstIndent:
        para.firstIndent = token.param;
        break;
    case K::SpaceBefore:
        para.spaceBefore = token.param;
        break;
    case K::SpaceAfter:
        para.spaceAfter = token.param;
        break;
    case K::LineSpacing:
        para.lineSpacing = token.param;
        break;
    case K::LineMultiple:
        para.lineMultiple = toggle(token);
        break;
    case K::TabStop:
        if (para.tabs.size() < maxTabStops) para.tabs.push_back(token.param);
        break;
    case K::InTable:
        para.inTable = true;
        break;
    case K::TableDepth:
        // A depth of 0 takes the paragraph out of the table again; any deeper nesting is treated
        // as being in a table.
        para.inTable = token.param > 0;
        break;
    default:
        return false;
    }
    return true;
}

bool Parser::tableWord(Keyword keyword, const Token& token) {
    switch (keyword) {
    case K::RowDefaults:
        // Clears the edges and borders of the row before. Without this word a row keeps the last
        // definition, and its \cellx values would be added to the old ones.
        m_row = RowStyle{};
        break;
    case K::CellEdge:
        if (m_row.cellEdges.size() < maxCellEdges) m_row.cellEdges.push_back(token.param);
        break;
    case K::RowLeft:
        m_row.left = token.param;
        break;
    case K::RowGap:
        m_row.gap = token.param;
        break;
    case K::CellBorder:
        // One border word on any cell turns borders on for the whole row definition.
        m_row.borders = true;
        break;
    case K::Cell:
        // Inside a marker's group a cell mark must not end the cell, as the item's own text is
        // still to come.
        if (current().listText) break;
        endParagraph();
        m_builder.cellEnd(paragraphFormat(), m_row);
        break;
    case K::Row:
        m_builder.rowEnd();
        break;
    case K::NestedCell:
        // Nested tables are flattened into the text of the cell around them: a tab after each
        // inner cell and a line separator after each inner row.
        output(QStringLiteral("\t"));
        break;
    case K::NestedRow:
        output(QStringLiteral("\u2028"));
        break;
    default:
        return false;
    }
    return true;
}

bool Parser::specialCharacterWord(Keyword keyword) {
    char16_t c = 0;
    switch (keyword) {
    case K::EmDash:
        c = u'\u2014';
        break;
    case K::EnDash:
        c = u'\u2013';
        break;
    case K::Bullet:
        c = u'\u2022';
        break;
    case K::LeftQuote:
        c = u'\u2018';
        break;
    case K::RightQuote:
        c = u'\u2019';
        break;
    case K::LeftDoubleQuote:
        c = u'\u201C';
        break;
    case K::RightDoubleQuote:
        c = u'\u201D';
        break;
    case K::EmSpace:
        c = u'\u2003';
        break;
    case K::EnSpace:
        c = u'\u2002';
        break;
    case K::QuarterSpace:
        c = u'\u2005';
        break;
    case K::ZeroWidthJoiner:
        c = u'\u200D';
        break;
    case K::ZeroWidthNonJoiner:
        c = u'\u200C';
        break;
    default:
        return false;
    }
    // Sent through output(), so the character also reaches a marker or a field instruction when
    // one is being read.
    output(QString(QChar(c)));
    return true;
}

} // namespace rtf
