// Qt text formats from RTF settings.
#include "rtf/qt_formats.h"

#include <QFont>
#include <QTextOption>
#include <algorithm>
#include <climits>
#include <vector>

namespace rtf {

namespace {

constexpr double twipsPerPixel = 15.0;
// 22 inches, the widest page a word processor offers; anything beyond is a broken value.
constexpr int maxTwips = 31680;

double pixels(int twips) {
    return std::clamp(twips, -maxTwips, maxTwips) / twipsPerPixel;
}

Qt::Alignment alignment(ParaStyle::Align align) {
    switch (align) {
    case ParaStyle::Align::Center:
        return Qt::AlignHCenter;
    case ParaStyle::Align::Right:
        return Qt::AlignRight;
    case ParaStyle::Align::Justify:
        return Qt::AlignJustify;
    case ParaStyle::Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

void setLineSpacing(QTextBlockFormat& format, const ParaStyle& style) {
    if (style.lineSpacing == 0) return;
    if (style.lineMultiple && style.lineSpacing > 0) {
        // \sl counts 240 per line when it is a multiple.
        const double percent = std::clamp(style.lineSpacing * 100.0 / 240.0, 50.0, 1000.0);
        format.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
    } else if (style.lineSpacing > 0) {
        format.setLineHeight(pixels(style.lineSpacing), QTextBlockFormat::MinimumHeight);
    } else {
        format.setLineHeight(pixels(-style.lineSpacing), QTextBlockFormat::FixedHeight);
    }
}

// RTF measures tab stops from the left margin, Qt from where the first line starts. A hanging
// indent is a tab stop of its own, so that a list marker's tab reaches the item's text.
void setTabs(QTextBlockFormat& format, const ParaStyle& style) {
    // Any int may come from the text; sums and differences are taken in 64 bits.
    const long long lineStart = static_cast<long long>(style.leftIndent) + style.firstIndent;
    std::vector<int> stops;
    for (const int tab : style.tabs)
        if (tab > lineStart)
            stops.push_back(static_cast<int>(std::min<long long>(tab - lineStart, INT_MAX)));
    if (style.firstIndent < 0) stops.push_back(-style.firstIndent);
    if (stops.empty()) return;
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    QList<QTextOption::Tab> tabs;
    for (const int stop : stops)
        tabs.append(QTextOption::Tab(pixels(stop), QTextOption::LeftTab));
    format.setTabPositions(tabs);
}

} // namespace

QTextCharFormat charFormat(const CharStyle& style, const DocumentTables& tables, bool plainFamily) {
    QTextCharFormat format;
    const FontEntry* font = tables.font(style.font);
    if (font && !plainFamily && !font->family.isEmpty()) {
        format.setFontFamilies(QStringList{font->family});
        format.setFontStyleHint(font->hint);
    }
    if (style.halfPoints > 0) format.setFontPointSize(style.halfPoints / 2.0);
    if (style.bold) format.setFontWeight(QFont::Bold);
    if (style.italic) format.setFontItalic(true);
    if (style.underline) format.setFontUnderline(true);
    if (style.strike) format.setFontStrikeOut(true);
    if (style.smallCaps) format.setFontCapitalization(QFont::SmallCaps);
    if (style.allCaps) format.setFontCapitalization(QFont::AllUppercase);
    if (style.script == CharStyle::Script::Super)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (style.script == CharStyle::Script::Sub)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (const auto color = tables.color(style.foreground)) format.setForeground(*color);
    if (const auto color = tables.color(style.background)) format.setBackground(*color);
    return format;
}

QTextBlockFormat blockFormat(const ParaStyle& style) {
    QTextBlockFormat format;
    format.setAlignment(alignment(style.align));
    format.setLeftMargin(std::max(0.0, pixels(style.leftIndent)));
    format.setRightMargin(std::max(0.0, pixels(style.rightIndent)));
    format.setTextIndent(pixels(style.firstIndent));
    format.setTopMargin(std::max(0.0, pixels(style.spaceBefore)));
    format.setBottomMargin(std::max(0.0, pixels(style.spaceAfter)));
    setLineSpacing(format, style);
    setTabs(format, style);
    return format;
}

} // namespace rtf
