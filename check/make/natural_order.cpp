// Digit runs compared by value (their length without leading zeros first), letters folded.
#include "check/make/natural_order.h"

#include <QString>

namespace make {
namespace {

// Orders names as people count. naturalCompare walks both case-folded names together, handing
// digit runs that meet to compareNumbers and comparing other characters one by one; the first
// difference decides. Ties fall to leading zeros, then to the raw bytes. Digits here are ASCII 0
// to 9; others compare as plain characters.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

qsizetype digitsEnd(const QString& s, qsizetype at) {
    while (at < s.size() && isDigit(s[at]))
        ++at;
    return at;
}

// Compares the digit runs [a, aEnd) and [b, bEnd) by value; equal values with more leading
// zeros count as greater, so "007" follows "7".
int compareNumbers(const QString& x, qsizetype a, qsizetype aEnd, const QString& y, qsizetype b,
                   qsizetype bEnd, int& zerosTie) {
    qsizetype aStart = a;
    qsizetype bStart = b;
    // Stops before the last digit, so "000" keeps one "0" and equals "0" in value.
    while (aStart < aEnd - 1 && x[aStart] == u'0')
        ++aStart;
    while (bStart < bEnd - 1 && y[bStart] == u'0')
        ++bStart;
    // Without leading zeros the longer run is the larger number: "10" beats "9" by length. Nothing
    // is converted to an integer, so long runs cannot overflow.
    if (aEnd - aStart != bEnd - bStart) return aEnd - aStart < bEnd - bStart ? -1 : 1;
    for (qsizetype i = 0; i < aEnd - aStart; ++i)
        if (x[aStart + i] != y[bStart + i]) return x[aStart + i] < y[bStart + i] ? -1 : 1;
    // The first difference in zeros stands: "a07b1" follows "a7b01", whatever the later run says.
    if (zerosTie == 0 && aStart - a != bStart - b) zerosTie = aStart - a < bStart - b ? -1 : 1;
    return 0;
}

} // namespace

int naturalCompare(std::string_view aBytes, std::string_view bBytes) {
    const QString x =
        QString::fromUtf8(aBytes.data(), static_cast<qsizetype>(aBytes.size())).toCaseFolded();
    const QString y =
        QString::fromUtf8(bBytes.data(), static_cast<qsizetype>(bBytes.size())).toCaseFolded();
    int zerosTie = 0;
    qsizetype a = 0;
    qsizetype b = 0;
    while (a < x.size() && b < y.size()) {
        if (isDigit(x[a]) && isDigit(y[b])) {
            const qsizetype aEnd = digitsEnd(x, a);
            const qsizetype bEnd = digitsEnd(y, b);
            if (const int c = compareNumbers(x, a, aEnd, y, b, bEnd, zerosTie); c != 0) return c;
            a = aEnd;
            b = bEnd;
            continue;
        }
        if (x[a] != y[b]) return x[a] < y[b] ? -1 : 1;
        ++a;
        ++b;
    }
    // The name that runs out first sorts first: "Brief" before "Brief 2".
    if (a < x.size() || b < y.size()) return a < x.size() ? 1 : -1;
    if (zerosTie != 0) return zerosTie;
    return aBytes.compare(bBytes) < 0 ? -1 : (aBytes == bBytes ? 0 : 1);
}

} // namespace make
