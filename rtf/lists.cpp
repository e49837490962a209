// Markers for list items whose writer left the marker text out, counted as a word processor does.
#include "rtf/lists.h"

#include "platform/codepage.h"

#include <algorithm>
#include <climits>

namespace rtf {

namespace {

// Counts list items and builds the marker text shown before them. Definitions come first: addList
// opens a list, setListId, addLevel and lastLevel work on the newest one, and addOverride ties an
// override number to a list id. nextMarker resolves that number through listFor, advances the
// level's counter and fills in the level's text. Older numbering runs through addPn and
// nextPnMarker with separate counters. Both marker calls change state, so they must be made once
// per item, in document order. Counters stop at INT_MAX, since signed overflow is undefined.
int following(int counter) {
    return counter < INT_MAX ? counter + 1 : counter;
}

// A count past the alphabet continues "aa", "bb", ... as word processors write it.
QString letters(int value, char16_t first) {
    // Needs a value of at least 1, which formatNumber ensures. 28 gives 27 / 26 + 1 = 2 repeats of
    // letter 27 % 26 = 1, so "bb". The cap of 100 keeps a huge start value from producing a string
    // of millions of letters.
    const int repeat = (value - 1) / 26 + 1;
    return QString(std::min(repeat, 100), QChar(static_cast<char16_t>(first + (value - 1) % 26)));
}

QString roman(int value, bool upper) {
    static constexpr std::pair<int, const char*> parts[] = {
        {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
        {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
    QString out;
    // Beyond a few thousand a roman number is only long, not more useful.
    value = std::min(value, 3999);
    // Works because the amounts descend and include the subtractive pairs: 1994 takes m, cm, xc
    // and iv, giving "mcmxciv".
    for (const auto& [amount, text] : parts)
        for (; value >= amount; value -= amount)
            out += QLatin1String(text);
    return upper ? out.toUpper() : out;
}

// A character of \leveltext as the level's font draws it.
QString levelTextChar(QChar c, SymbolSet symbols) {
    const char16_t unit = c.unicode();
    // Units in this range carry a raw byte in their low eight bits. Without a symbol set, or
    // without a glyph in it, the byte is read as ordinary text.
    if (unit >= 0xE000 && unit <= 0xE0FF) {
        const auto byte = static_cast<unsigned char>(unit & 0xFF);
        const char32_t mapped = symbolToUnicode(symbols, byte);
        const char32_t shown = mapped ? mapped : codepage::toUnicode(byte);
        return shown >= 0x20 ? QString::fromUcs4(&shown, 1) : QString();
    }
    if (unit >= 0xF020 && unit <= 0xF0FF) return shownMarker(QString(c), symbols);
    // Drops control characters, including a placeholder for a level the list does not have.
    return unit >= 0x20 ? QString(c) : QString();
}

// Any value other than 1 or 2, 0 included, gives a tab.
QString followText(int follow) {
    if (follow == 1) return QStringLiteral(" ");
    if (follow == 2) return {};
    return QStringLiteral("\t");
}

} // namespace

NumberStyle numberStyleFor(int levelnfc) {
    switch (levelnfc) {
    case 1:
        return NumberStyle::UpperRoman;
    case 2:
        return NumberStyle::LowerRoman;
    case 3:
        return NumberStyle::UpperLetter;
    case 4:
        return NumberStyle::LowerLetter;
    case 23:
        return NumberStyle::Bullet;
    case 255:
        return NumberStyle::None;
    default:
        return NumberStyle::Decimal;
    }
}

QString formatNumber(int value, NumberStyle style) {
    // Letters and roman numerals have no zero or negative values; 0 would make letters() pick the
    // character before 'a'. Decimal keeps such values as they are.
    if (value < 1 && style != NumberStyle::Decimal) value = 1;
    switch (style) {
    case NumberStyle::Decimal:
        return QString::number(value);
    case NumberStyle::UpperRoman:
        return roman(value, true);
    case NumberStyle::LowerRoman:
        return roman(value, false);
    case NumberStyle::UpperLetter:
        return letters(value, u'A');
    case NumberStyle::LowerLetter:
        return letters(value, u'a');
    case NumberStyle::Bullet:
    case NumberStyle::None:
        break;
    }
    return {};
}

// After false no list was opened, and setListId and addLevel would still act on the previous one,
// so the caller must heed the result.
bool ListNumbering::addList() {
    if (m_lists.size() >= maxLists) return false;
    m_lists.emplace_back();
    return true;
}

void ListNumbering::setListId(int id) {
    if (!m_lists.empty()) m_lists.back().id = id;
}

bool ListNumbering::addLevel() {
    if (m_lists.empty() || m_lists.back().levels.size() >= maxLevels) return false;
    m_lists.back().levels.emplace_back();
    return true;
}

ListLevel* ListNumbering::lastLevel() {
    if (m_lists.empty() || m_lists.back().levels.empty()) return nullptr;
    return &m_lists.back().levels.back();
}

// The list id is not checked here; listFor looks it up when a marker is needed. A repeated
// override number replaces the earlier entry while there is room.
void ListNumbering::addOverride(int override, int listId) {
    if (m_overrides.size() < maxLists) m_overrides[override] = listId;
}

// The -1 of a full table equals ParaStyle's "none", for which pn() returns null and nextPnMarker
// an empty text.
int ListNumbering::addPn(const PnLevel& pn) {
    if (m_pn.size() >= maxPnLevels) return -1;
    m_pn.push_back(pn);
    return static_cast<int>(m_pn.size()) - 1;
}

PnLevel* ListNumbering::pn(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_pn.size()) return nullptr;
    return &m_pn[static_cast<std::size_t>(index)];
}

QString shownMarker(const QString& marker, SymbolSet symbols) {
    QString shown;
    for (const QChar c : marker) {
        const char16_t unit = c.unicode();
        if (unit < 0xF020 || unit > 0xF0FF) {
            shown += c;
            continue;
        }
        const auto byte = static_cast<unsigned char>(unit & 0xFF);
        // With no font known the byte itself decides: U+F0B7 becomes Symbol's round bullet, U+F0A7
        // the small square of Wingdings.
        const SymbolSet set = symbols == SymbolSet::None ? bulletSymbolSet(byte) : symbols;
        char32_t mapped = symbolToUnicode(set, byte);
        // Second try for glyphs the chosen set lacks: 0xA9 is 0 in the Wingdings table but a heart
        // in Symbol. A byte unknown to both is left out.
        if (!mapped) mapped = symbolToUnicode(SymbolSet::Symbol, byte);
        if (mapped) shown += QString::fromUcs4(&mapped, 1);
    }
    return shown;
}

const ListNumbering::List* ListNumbering::listFor(int override) const {
    const auto found = m_overrides.find(override);
    if (found == m_overrides.end()) return nullptr;
    const auto list = std::find_if(m_lists.begin(), m_lists.end(),
                                   [&](const List& l) { return l.id == found->second; });
    // A list without levels counts as not found, so callers can clamp a level to size - 1 without
    // an upper bound below zero. If ids repeat, the first list wins.
    return list == m_lists.end() || list->levels.empty() ? nullptr : &*list;
}

SymbolSet ListNumbering::levelSymbols(int override, int level) const {
    const List* list = listFor(override);
    if (!list) return SymbolSet::None;
    return list
        ->levels[static_cast<std::size_t>(
            std::clamp(level, 0, static_cast<int>(list->levels.size()) - 1))]
        .symbols;
}

QString ListNumbering::nextMarker(int override, int level) {
    // The counters move on: the list is found again as a changeable one.
    const List* found = listFor(override);
    if (!found) return {};
    const auto list = m_lists.begin() + (found - m_lists.data());
    const auto at =
        static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(list->levels.size()) - 1));
    // Counters belong to the list, so overrides that share a list id continue one count.
    list->counters[at] = list->started[at] ? following(list->counters[at]) : list->levels[at].start;
    list->started[at] = true;
    // Deeper levels start over under a new item: after 1, a, b, 2 the next item one level down is
    // a again.
    std::fill(list->started.begin() + static_cast<std::ptrdiff_t>(at) + 1, list->started.end(),
              false);
    const ListLevel& shown = list->levels[at];
    // No text beyond the length character, so a plain marker is made up, such as "3." or a bullet.
    if (shown.text.size() < 2) {
        if (shown.style == NumberStyle::None) return {};
        const QString number = shown.style == NumberStyle::Bullet
                                   ? QStringLiteral("\u2022")
                                   : formatNumber(list->counters[at], shown.style) + u'.';
        return number + followText(shown.follow);
    }
    // The first character is the length of the rest, written as a byte.
    const char16_t length = shown.text[0].unicode();
    const char16_t first = rawByte(0).unicode();
    // The length may be a raw-byte unit or a plain small number; subtracting rawByte(0) applies
    // only to the former. Characters past the stated length are cut off.
    const QString text = shown.text.mid(1, length >= first ? length - first : length);
    QString marker;
    for (const QChar c : text) {
        // A unit smaller than the number of levels is a placeholder for that level's number. With
        // counts 2 and 3, the units 0, '.', 1, '.' give "2.3.".
        if (c.unicode() >= list->levels.size()) {
            marker += levelTextChar(c, shown.symbols);
            continue;
        }
        const std::size_t ref = c.unicode();
        // A level that has had no item yet shows its start value without being counted.
        const int value = list->started[ref] ? list->counters[ref] : list->levels[ref].start;
        marker += formatNumber(value, list->levels[ref].style);
    }
    return marker + followText(shown.follow);
}

QString ListNumbering::nextPnMarker(int index) {
    const PnLevel* pn = this->pn(index);
    if (!pn) return {};
    // Returns before the counters are touched, so a bullet neither advances nor restarts the
    // numbering around it.
    if (pn->style == NumberStyle::Bullet)
        return (pn->before.isEmpty() ? QStringLiteral("\u2022") : pn->before) +
               QStringLiteral("\t");
    // Level maxLevels itself is allowed, so the counter arrays need maxLevels + 1 places. Counts
    // are kept per level, not per definition: two definitions at the same level continue each
    // other.
    const auto at = static_cast<std::size_t>(std::clamp(pn->level, 0, int{maxLevels}));
    m_pnCounters[at] = m_pnStarted[at] ? following(m_pnCounters[at]) : pn->start;
    m_pnStarted[at] = true;
    std::fill(m_pnStarted.begin() + static_cast<std::ptrdiff_t>(at) + 1, m_pnStarted.end(), false);
    return pn->before + formatNumber(m_pnCounters[at], pn->style) + pn->after +
           QStringLiteral("\t");
}

// Clears only the started flags, so the next older-style number begins at its start value again.
// Lists counted by nextMarker run on across plain paragraphs.
void ListNumbering::plainParagraph() {
    m_pnStarted.fill(false);
}

} // namespace rtf
