// Where the title plate draws each piece of a title: tab stops and ampersands as the window
// draws them, measured once for the window and the tools alike.
#pragma once

#include <QFontMetrics>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>

namespace titleplate {

/// The most characters a title keeps: far more than the plate or a title bar shows, and far
/// less than the largest window name an X server takes (16 MiB).
inline constexpr std::size_t LongestTitle = 1024;

/// One line, "&x" underlines x and "&&" draws one ampersand.
inline constexpr int TextFlags = Qt::TextSingleLine | Qt::TextShowMnemonic;

/// A title cut at its tabs: each piece's left edge from the start of the text, and the width
/// of the whole line.
struct Line {
    QStringList pieces;
    QList<int> starts;
    int width = 0;
};

/// Lays `text` out with `metrics`. Centred text drawing turns tabs into blanks; the plate
/// expands them to stops every eight average character widths from the start of the text.
Line layOut(const QString& text, const QFontMetrics& metrics);

} // namespace titleplate
