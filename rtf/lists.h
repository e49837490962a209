// Numbered and bulleted lists: their definitions, and the markers rebuilt from them for
// paragraphs whose writer left the marker text out.
#pragma once

#include "rtf/code_pages.h"

#include <QString>
#include <array>
#include <map>
#include <vector>

namespace rtf {

/// How a level counts (the RTF number format codes).
enum class NumberStyle { Decimal, UpperRoman, LowerRoman, UpperLetter, LowerLetter, Bullet, None };

/// The number style for an RTF \levelnfc value.
NumberStyle numberStyleFor(int levelnfc);

/// `value` written in `style`: 3 → "3", "III", "iii", "C", "c"; empty for bullets and none.
QString formatNumber(int value, NumberStyle style);

/// One level of a \listtable list.
struct ListLevel {
    NumberStyle style = NumberStyle::Decimal;
    int start = 1;
    /// \leveltext as read, its length first: characters, 0..8 where a level's number goes,
    /// and bytes as rawByte() until the level's font is known.
    QString text;
    int follow = 0;                      ///< after the marker: 0 a tab, 1 a space, 2 nothing
    SymbolSet symbols = SymbolSet::None; ///< the level's font draws symbols
};

/// A list marker as it is shown: its characters from the symbol fonts' private-use range
/// (U+F020..U+F0FF) drawn as the font `symbols` draws them, or, where nothing names a symbol
/// font, as bulletSymbolSet() guesses.
QString shownMarker(const QString& marker, SymbolSet symbols);

/// How a byte of \leveltext is kept until the level's font (which may follow it) is known.
inline QChar rawByte(unsigned char byte) {
    return QChar(static_cast<char16_t>(0xE000 + byte));
}

/// An older (\pn) paragraph number: the level's own settings, given in the paragraph.
struct PnLevel {
    int level = 0; ///< 1..9; 0 for body text numbering
    NumberStyle style = NumberStyle::Decimal;
    int start = 1;
    QString before;
    QString after;
};

/// Every list of a document and the counters of the items read so far.
class ListNumbering {
public:
    /// Most documents define a handful of lists; more than this come from broken files.
    static constexpr std::size_t maxLists = 256;
    static constexpr std::size_t maxLevels = 9;
    static constexpr std::size_t maxPnLevels = 1024;

    /// Starts a new \list; false when there are too many.
    bool addList();
    void setListId(int id);
    /// Starts a new \listlevel of the last list; false when there is no room.
    bool addLevel();
    /// The level added last; null when there is none.
    ListLevel* lastLevel();
    /// Maps the paragraph setting \ls`override` to the list `listId`.
    void addOverride(int override, int listId);

    /// Keeps a \pn definition; its index for the paragraph, -1 when there is no room.
    int addPn(const PnLevel& pn);
    PnLevel* pn(int index);

    /// The marker of the next item at `level` of the list \ls`override` (the counters move
    /// on); empty when the list is unknown.
    QString nextMarker(int override, int level);
    /// The symbol font that level `level` of the list \ls`override` names; None when it names
    /// none or the list is unknown.
    SymbolSet levelSymbols(int override, int level) const;
    /// The marker of the next item numbered by \pn definition `index`.
    QString nextPnMarker(int index);
    /// A paragraph outside any list: older numbering starts again after it.
    void plainParagraph();

private:
    struct List;
    const List* listFor(int override) const;

    struct List {
        int id = 0;
        std::vector<ListLevel> levels;
        std::array<int, maxLevels> counters{};
        std::array<bool, maxLevels> started{};
    };

    std::vector<List> m_lists;
    std::map<int, int> m_overrides; ///< \ls → \listid
    std::vector<PnLevel> m_pn;
    std::array<int, maxLevels + 1> m_pnCounters{};
    std::array<bool, maxLevels + 1> m_pnStarted{};
};

} // namespace rtf
