// The RTF parser's lists and fields: list definitions, list item markers, field placeholders.
#include "rtf/parser.h"

#include <QRegularExpression>
#include <algorithm>

namespace rtf {

namespace {

using K = Keyword;

// Instructions and marker texts are short; the caps keep broken ones from growing without end.
constexpr qsizetype maxInstruction = 4096;
constexpr qsizetype maxPnText = 64;
constexpr qsizetype maxLevelText = 64;
// A \field opened beyond this many gets no entry, and so no placeholder of its own.
constexpr std::size_t maxOpenFields = 32;

// False for an empty text as well as for one made of spaces and tabs, so openParagraph() treats
// both as a blank marker.
bool hasVisibleText(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
}

// What a button field shows in place of a result: MACROBUTTON and GOTOBUTTON take a name,
// then the text to show.
QString placeholderText(const QString& instruction) {
    // "MACROBUTTON NoMacro Click here " yields "Click here": the name is passed over and outer
    // spaces are trimmed. With no text after the name there is no match, and the result is empty.
    static const QRegularExpression button(
        QStringLiteral("^\\s*(?:MACROBUTTON|GOTOBUTTON)\\s+\\S+\\s+(.*?)\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const auto match = button.match(instruction);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

// Takes the decoded text that output() does not show. Where the destination keeps no text, the
// target stays null and the text is dropped.
void Parser::divert(const QString& text) {
    QString* target = nullptr;
    qsizetype cap = maxPnText;
    switch (current().dest) {
    case Destination::FieldInstruction:
        if (!m_fields.empty()) target = &m_fields.back().instruction;
        cap = maxInstruction;
        break;
    case Destination::PnTextBefore:
    case Destination::PnTextAfter:
        if (PnLevel* pn = m_lists.pn(m_pnDefining))
            target = current().dest == Destination::PnTextBefore ? &pn->before : &pn->after;
        break;
    default:
        break;
    }
    // Only the part that still fits is added: with 60 of 64 characters used, a piece of 10 adds
    // its first 4.
    if (target && target->size() < cap) target->append(text.left(cap - target->size()));
}

// The first content of a paragraph: a list item's marker goes first. A marker the writer left
// blank (or out) is rebuilt from the list's definition.
void Parser::openParagraph() {
    m_paragraphOpen = true;
    const ParaStyle& para = current().para;
    QString rebuilt;
    // The counters move on even when the writer supplied the marker. After written items "1." and
    // "2.", a third one left blank is thus rebuilt with 3. The older numbering is tried when this
    // yields nothing.
    if (para.listOverride > 0) rebuilt = m_lists.nextMarker(para.listOverride, para.listLevel);
    if (rebuilt.isEmpty() && para.pn >= 0) rebuilt = m_lists.nextPnMarker(para.pn);
    if (para.listOverride <= 0 && para.pn < 0) m_lists.plainParagraph();
    // A blank marker is also kept when there is nothing to replace it with.
    const bool written = hasVisibleText(m_marker) || rebuilt.isEmpty();
    const QString marker =
        written ? shownMarker(m_marker, m_lists.levelSymbols(para.listOverride, para.listLevel))
                : rebuilt;
    // A rebuilt marker has no formatting of its own, so it takes that of the text about to follow.
    const QTextCharFormat markerFormat = written ? m_markerFormat : format(false);
    m_marker.clear();
    // Sent straight to the builder, because output() would count the marker as a field's result
    // and drop it where the current run is hidden.
    if (!marker.isEmpty()) m_builder.text(marker, markerFormat, para.inTable, m_row);
}

// A paragraph that ends without content is opened first, so that an empty list item still shows
// its marker and advances the counter.
void Parser::endParagraph() {
    if (!m_paragraphOpen) openParagraph();
    m_paragraphOpen = false;
}

void Parser::levelTextUnit(QChar unit) {
    ListLevel* level = m_lists.lastLevel();
    if (level && level->text.size() < maxLevelText) level->text.append(unit);
}

// The caller makes sure a field is open. The field is popped before output() runs, so that a
// placeholder counts as shown text of the field around it.
void Parser::finishField() {
    const OpenField field = std::move(m_fields.back());
    m_fields.pop_back();
    if (field.resultShown) return;
    const QString shown = placeholderText(field.instruction);
    if (!shown.isEmpty()) output(shown);
}

bool Parser::fieldWord(Keyword keyword) {
    switch (keyword) {
    case K::Field:
        // The stack size identifies the field's group for closeGroup(). Past the depth limit
        // several groups share one entry, so the size would no longer tell them apart and the
        // field is not recorded.
        if (m_fields.size() < maxOpenFields && m_overflowDepth == 0)
            m_fields.push_back(OpenField{m_groups.size(), {}, false});
        break;
    case K::FieldInstruction:
        current().dest = Destination::FieldInstruction;
        break;
    // The result needs no destination of its own: it is read as ordinary body text, and output()
    // notes that something was shown.
    case K::FieldResult:
        break;
    default:
        return false;
    }
    return true;
}

bool Parser::listParagraphWord(Keyword keyword, const Token& token) {
    Group& group = current();
    switch (keyword) {
    case K::ListTable:
    case K::ListOverrideTable:
        group.dest = Destination::ListTable;
        group.listPart = ListPart::None;
        break;
    case K::Pn:
        m_pnDefining = m_lists.addPn(PnLevel{});
        group.dest = m_pnDefining >= 0 ? Destination::PnDefinition : Destination::Skip;
        break;
    case K::ListOverrideIndex:
        group.para.listOverride = token.param;
        break;
    case K::ListLevelIndex:
        // The nine list levels are numbered from 0, so 8 is the last.
        group.para.listLevel = std::clamp(token.param, 0, 8);
        break;
    default:
        return false;
    }
    return true;
}

void Parser::listTableWord(Keyword keyword, const Token& token) {
    Group& group = current();
    // Groups inside a \listlevel inherit its part, so their words reach the same level. The
    // pointer is fetched anew for each word, as adding levels may move them in memory.
    ListLevel* level = group.listPart == ListPart::Level ? m_lists.lastLevel() : nullptr;
    switch (keyword) {
    case K::List:
        // A \list counts only directly in the table and while there is room; otherwise its group
        // is skipped, levels included.
        group.listPart =
            group.listPart == ListPart::None && m_lists.addList() ? ListPart::List : ListPart::None;
        if (group.listPart == ListPart::None) group.dest = Destination::Skip;
        break;
    case K::ListLevel:
        if (group.listPart == ListPart::List && m_lists.addLevel())
            group.listPart = ListPart::Level;
        else
            group.dest = Destination::Skip;
        break;
    case K::ListOverride:
        group.listPart = ListPart::Override;
        // Cleared so that the previous override's list is not carried over. The \listid has to
        // come before the \ls, which records the pair.
        m_overrideListId = 0;
        break;
    case K::ListId:
        if (group.listPart == ListPart::List) m_lists.setListId(token.param);
        if (group.listPart == ListPart::Override) m_overrideListId = token.param;
        break;
    case K::ListOverrideIndex:
        if (group.listPart == ListPart::Override)
            m_lists.addOverride(token.param, m_overrideListId);
        break;
    case K::LevelText:
        group.dest = level ? Destination::LevelText : Destination::Skip;
        break;
    case K::Unicode:
        if (group.dest == Destination::LevelText) unicode(token.param);
        break;
    case K::UnicodeSkip:
        group.unicodeSkip = std::max(0, token.param);
        break;
    case K::SkippedDestination:
        group.dest = Destination::Skip;
        break;
    default:
        if (!level) break;
        if (keyword == K::LevelNumberFormat) level->style = numberStyleFor(token.param);
        if (keyword == K::LevelStart) level->start = token.param;
        if (keyword == K::LevelFollow) level->follow = token.param;
        if (keyword == K::Font) {
            // The symbol set is copied now, and finishFontTable() is what fills it in, so the font
            // table has to be closed before the list table is read.
            const FontEntry* font = m_tables.font(token.param);
            level->symbols = font ? font->symbols : SymbolSet::None;
        }
        break;
    }
}

void Parser::pnWord(Keyword keyword, const Token& token) {
    PnLevel* pn = m_lists.pn(m_pnDefining);
    if (!pn) return;
    switch (keyword) {
    case K::PnLevelBody:
        pn->level = 0;
        break;
    case K::PnLevelBullet:
        pn->style = NumberStyle::Bullet;
        break;
    case K::PnLevel:
        // Level 0 stands for body text numbering, so numbered levels start at 1 and each of the
        // ten values has its own counter.
        pn->level = std::clamp(token.param, 1, 9);
        break;
    case K::PnDecimal:
        pn->style = NumberStyle::Decimal;
        break;
    case K::PnUpperRoman:
        pn->style = NumberStyle::UpperRoman;
        break;
    case K::PnLowerRoman:
        pn->style = NumberStyle::LowerRoman;
        break;
    case K::PnUpperLetter:
        pn->style = NumberStyle::UpperLetter;
        break;
    case K::PnLowerLetter:
        pn->style = NumberStyle::LowerLetter;
        break;
    case K::PnStart:
        pn->start = token.param;
        break;
    case K::PnFont:
        current().chars.font = token.param; // its marker text's bytes are in that font
        break;
    case K::PnTextBefore:
        // The closing brace returns to the definition. It first flushes the bytes, which reach
        // this field through output() and divert().
        current().dest = Destination::PnTextBefore;
        break;
    case K::PnTextAfter:
        current().dest = Destination::PnTextAfter;
        break;
    default:
        break;
    }
}

} // namespace rtf
