// The RTF parser's main loop: groups and their destinations, text bytes, code pages.
#include "rtf/parser.h"

#include "platform/codepage.h"
#include "rtf/qt_formats.h"

#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace rtf {

namespace {

// Real documents nest a few dozen groups deep; deeper braces still pair up, but their
// settings merge into the group at the limit.
constexpr std::size_t maxGroupDepth = 256;

} // namespace

// The stack starts with one base group that closeGroup() does not pop, so current() has an entry
// from here to the end of the run, even when the input holds no brace at all.
Parser::Parser(std::string_view bytes, QTextDocument& document)
    : m_tokens(bytes), m_builder(document), m_document(document) {
    m_groups.emplace_back();
}

// step() leaves the outermost group on the stack when its closing brace ends the loop. The bytes
// still buffered are therefore decoded with that group's font, and a last paragraph without its
// own end mark takes that group's settings.
void Parser::run() {
    while (step()) {
    }
    flushBytes();
    m_builder.finish(paragraphFormat());
}

bool Parser::step() {
    const Token token = m_tokens.next();
    // The mark set by \* holds for one token. It is cleared before the token is handled, so that
    // symbol() can set it for the next one.
    const bool ignorable = std::exchange(m_ignorableNext, false);
    switch (token.kind) {
    case Token::Kind::End:
        return false;
    case Token::Kind::GroupStart:
        // Buffered bytes belong to the font of the group they were read in, so they are decoded
        // before the stack changes.
        flushBytes();
        openGroup();
        break;
    case Token::Kind::GroupEnd:
        flushBytes();
        if (!closeGroup()) return false;
        break;
    case Token::Kind::Word:
        word(token, ignorable);
        break;
    case Token::Kind::Symbol:
        symbol(token.byte);
        break;
    case Token::Kind::HexByte:
        hexByte(token.byte);
        break;
    case Token::Kind::Text:
        text(token.text);
        break;
    }
    if (current().dest == Destination::Skip) m_tokens.skipToMarkup();
    return true;
}

void Parser::openGroup() {
    m_skipChars = 0;
    if (m_groups.size() >= maxGroupDepth) {
        // With 256 entries on the stack, three more opening braces raise this count to 3, and the
        // next three closing braces lower it again without popping a group.
        ++m_overflowDepth;
        return;
    }
    m_groups.push_back(m_groups.back());
}

bool Parser::closeGroup() {
    m_skipChars = 0;
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return true;
    }
    // The brace that closes the outermost group ends the document; what follows is ignored.
    if (m_groups.size() <= 2) return false;
    // The field noted the stack size when its word was read, so equal sizes mean this brace closes
    // the field's own group. This runs before the pop so that a placeholder gets that group's
    // formatting.
    if (!m_fields.empty() && m_fields.back().depth == m_groups.size()) finishField();
    const Group closed = std::move(m_groups.back());
    m_groups.pop_back();
    // Groups inside a table or picture inherit its destination, so closing one of them ends
    // nothing. The destination ends where the enclosing group has a different one.
    if (closed.dest != current().dest) endDestination(closed);
    return true;
}

void Parser::endDestination(const Group& closed) {
    if (closed.dest == Destination::FontTable) finishFontTable();
    // The closed group's paragraph settings are gone with it, so the definition's index is stored
    // in the enclosing body group, where openParagraph() reads it.
    if (closed.dest == Destination::PnDefinition && current().dest == Destination::Body)
        current().para.pn = m_pnDefining;
    // A last color without its closing semicolon still gets an entry if a component was given.
    if (closed.dest == Destination::ColorTable && m_colorGiven) addColor();
    if (closed.dest != Destination::Picture) return;
    const Group& now = current();
    if (now.dest == Destination::Body && !now.chars.hidden) {
        // A list item's marker has to come before the image, so the paragraph is opened first,
        // whether or not the picture can be decoded.
        if (!m_paragraphOpen) openParagraph();
        if (const auto shown = decodePicture(m_picture))
            m_builder.image(shown->image, shown->width, shown->height, format(false),
                            now.para.inTable, m_row);
    }
    m_picture = Picture{};
}

// Body bytes are collected instead of decoded at once, because a multi-byte character can be split
// between plain text and \'xx tokens, which fill the same buffer. The skip count carries over
// tokens: with 3 to skip, "ab" is dropped whole and 1 remains for the next token.
void Parser::text(std::string_view bytes) {
    if (m_skipChars > 0) {
        const auto skipped = std::min(bytes.size(), static_cast<std::size_t>(m_skipChars));
        bytes.remove_prefix(skipped);
        m_skipChars -= static_cast<int>(skipped);
    }
    if (bytes.empty()) return;
    switch (current().dest) {
    case Destination::Body:
        if (!current().chars.hidden) m_bytes.append(bytes);
        break;
    case Destination::FontTable:
        for (const char c : bytes)
            fontNameByte(c);
        break;
    case Destination::ColorTable:
        for (const char c : bytes)
            if (c == ';') addColor();
        break;
    case Destination::Picture:
        m_picture.addHex(bytes);
        break;
    case Destination::FieldInstruction:
    case Destination::PnTextBefore:
    case Destination::PnTextAfter:
        m_bytes.append(bytes);
        break;
    case Destination::LevelText:
        for (const char c : bytes)
            levelTextUnit(rawByte(static_cast<unsigned char>(c)));
        break;
    case Destination::Skip:
    case Destination::ListTable:
    case Destination::PnDefinition:
        break;
    }
}

// A semicolon with no components before it still takes up an index, so later references stay
// aligned: ";\red255;" gives an empty entry 0 and red as entry 1. The cached character format is
// dropped because it was built from the old table.
void Parser::addColor() {
    if (m_colorGiven)
        m_tables.colors.emplace_back(QColor(m_red, m_green, m_blue));
    else
        m_tables.colors.emplace_back(std::nullopt);
    m_red = m_green = m_blue = 0;
    m_colorGiven = false;
    m_charCacheValid = false;
}

// The name stays as raw bytes until finishFontTable() knows the code page to decode it with. After
// the semicolon, further bytes are ignored until another \f starts an entry.
void Parser::fontNameByte(char c) {
    auto found = m_tables.fonts.find(m_tableFont);
    if (found == m_tables.fonts.end() || found->second.nameDone) return;
    // A font name is short; the cap keeps a broken table from growing one without end.
    constexpr std::size_t maxNameBytes = 256;
    if (c == ';')
        found->second.nameDone = true;
    else if (found->second.rawName.size() < maxNameBytes)
        found->second.rawName.push_back(c);
}

// A whole \'xx counts as one fallback character.
void Parser::hexByte(unsigned char byte) {
    if (m_skipChars > 0) {
        --m_skipChars;
        return;
    }
    const char c = static_cast<char>(byte);
    switch (current().dest) {
    case Destination::FontTable:
        fontNameByte(c);
        break;
    case Destination::Body:
        if (!current().chars.hidden) m_bytes.push_back(c);
        break;
    case Destination::FieldInstruction:
    case Destination::PnTextBefore:
    case Destination::PnTextAfter:
        m_bytes.push_back(c);
        break;
    // For example, \'02\'00 followed by a plain "." is stored as U+0002, U+0000 and U+E02E: the
    // length, the place of the first level's number, and a raw byte.
    case Destination::LevelText:
        // Bytes below 9 stand for the levels' numbers.
        levelTextUnit(byte < 9 ? QChar(static_cast<char16_t>(byte)) : rawByte(byte));
        break;
    default:
        break;
    }
}

void Parser::symbol(unsigned char c) {
    switch (c) {
    case '*':
        m_ignorableNext = true;
        return;
    case '{':
    case '}':
    case '\\': {
        const char literal = static_cast<char>(c);
        return text(std::string_view(&literal, 1));
    }
    default:
        break;
    }
    if (m_skipChars > 0) {
        --m_skipChars;
        return;
    }
    // output() passes text on at once, so the bytes read earlier have to go first to keep the
    // order.
    flushBytes();
    if (c == '~') output(QStringLiteral("\u00A0"));
    if (c == '-') output(QStringLiteral("\u00AD"));
    if (c == '_') output(QStringLiteral("\u2011"));
}

void Parser::unicode(int value) {
    m_skipChars = current().unicodeSkip;
    // The parameter is a signed 16-bit number, so -3913 becomes 65536 - 3913 = 61623, which is
    // U+F0B7.
    const auto unit = static_cast<char16_t>(value < 0 ? value + 0x10000 : value);
    if (current().dest == Destination::LevelText) return levelTextUnit(QChar(unit));
    const FontEntry* font = m_tables.font(current().chars.font);
    const bool symbolFont = font && font->symbols != SymbolSet::None;
    // Writers put the symbol fonts' characters in the private-use area at U+F000, often
    // without choosing the font (a bullet is U+F0B7): they show as the characters drawn.
    if (unit >= 0xF000 && unit <= 0xF0FF) {
        const auto low = static_cast<unsigned char>(unit & 0xFF);
        if (symbolFont)
            return emitSymbolBytes(std::string_view(reinterpret_cast<const char*>(&low), 1),
                                   font->symbols);
        // A list marker's font may be named only by its list, which its paragraph names later.
        if (current().listText && unit >= 0xF020) return output(QString(QChar(unit)));
        if (const char32_t mapped = symbolToUnicode(SymbolSet::Symbol, low))
            return output(QString::fromUcs4(&mapped, 1));
    }
    if (unit < 0x20 && unit != u'\t') return;
    output(QString(QChar(unit)));
}

// Decodes with the font current at the time of the call, so it has to run before a word or brace
// changes the font, the code page or the destination.
void Parser::flushBytes() {
    if (m_bytes.empty()) return;
    const FontEntry* font = m_tables.font(current().chars.font);
    if (font && font->symbols != SymbolSet::None)
        emitSymbolBytes(m_bytes, font->symbols);
    else
        output(m_decoder.decode(m_bytes, textCodePage()));
    m_bytes.clear();
}

void Parser::emitSymbolBytes(std::string_view bytes, SymbolSet set) {
    // Characters with a Unicode counterpart are shown in the text font; the rest stay in the
    // symbol font, for systems that have it.
    QString run;
    bool runMapped = false;
    for (const char byte : bytes) {
        const char32_t mapped = symbolToUnicode(set, static_cast<unsigned char>(byte));
        const bool isMapped = mapped != 0;
        // A run is sent when the next byte falls on the other side, because one output() call has
        // one font choice: two mapped bytes and an unmapped one make two calls.
        if (isMapped != runMapped && !run.isEmpty()) {
            output(run, runMapped);
            run.clear();
        }
        runMapped = isMapped;
        const char32_t c =
            isMapped ? mapped : codepage::toUnicode(static_cast<unsigned char>(byte));
        if (c >= 0x20) run.append(QString::fromUcs4(&c, 1));
    }
    if (!run.isEmpty()) output(run, runMapped);
}

void Parser::output(const QString& text, bool plainFamily) {
    const Group& now = current();
    if (now.dest != Destination::Body) return divert(text);
    if (now.chars.hidden) return;
    if (now.listText) {
        // The marker has a single format, taken from its first piece of text. Both wait here until
        // openParagraph() places them.
        if (m_marker.isEmpty()) m_markerFormat = format(plainFamily);
        // A marker is a few characters; the cap keeps a broken one from growing without end.
        if (m_marker.size() < 256) m_marker += text;
        return;
    }
    if (!m_paragraphOpen) openParagraph();
    // Marks the innermost open field, which then needs no placeholder.
    if (!m_fields.empty()) m_fields.back().resultShown = true;
    m_builder.text(text, format(plainFamily), now.para.inTable, m_row);
}

// Remembers the last format built, since neighboring runs often share one style. The reference is
// to that cache, so the next call may overwrite it.
const QTextCharFormat& Parser::format(bool plainFamily) {
    const CharStyle& style = current().chars;
    if (!m_charCacheValid || m_cachedPlain != plainFamily || !(m_cachedStyle == style)) {
        m_cachedFormat = charFormat(style, m_tables, plainFamily);
        m_cachedStyle = style;
        m_cachedPlain = plainFamily;
        m_charCacheValid = true;
    }
    return m_cachedFormat;
}

const QTextBlockFormat& Parser::paragraphFormat() {
    const ParaStyle& style = current().para;
    if (!m_paraCacheValid || !(m_cachedPara == style)) {
        m_cachedBlock = blockFormat(style);
        m_cachedPara = style;
        m_paraCacheValid = true;
    }
    return m_cachedBlock;
}

int Parser::textCodePage() {
    const FontEntry* font = m_tables.font(current().chars.font);
    return font ? font->textCodePage : m_tables.codePage;
}

// Runs when the whole table has closed. Each font's code page is settled first, from its own
// number or else from its charset, because decoding the family name depends on it.
void Parser::finishFontTable() {
    for (auto& [index, font] : m_tables.fonts) {
        font.textCodePage =
            font.codePage > 0 ? font.codePage : codePageForCharset(font.charset, m_tables.codePage);
        font.symbols = symbolSetFor(font.rawName, font.charset);
        font.family = m_decoder.decode(font.rawName, font.textCodePage).trimmed();
    }
    m_charCacheValid = false;
}

} // namespace rtf
