// The title's tab stops.
#include "startup/title_layout.h"

#include <algorithm>

namespace titleplate {

Line layOut(const QString& text, const QFontMetrics& metrics) {
    Line line;
    line.pieces = text.split(u'\t');
    // At least 1, because the stop is a divisor below.
    const int stop = std::max(1, 8 * metrics.averageCharWidth());
    int end = 0;
    for (qsizetype i = 0; i < line.pieces.size(); ++i) {
        // A tab always moves on: with stops every 80, an end of 75 goes to 80, but an end of 80
        // goes to 160.
        if (i > 0) end = (end / stop + 1) * stop;
        line.starts.append(end);
        end += metrics.size(TextFlags, line.pieces[i]).width();
    }
    line.width = end;
    return line;
}

} // namespace titleplate
