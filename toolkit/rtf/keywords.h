// The RTF control words this reader acts on.
#pragma once

#include <string_view>

namespace rtf {

/// A control word the reader knows; Unknown for every other word, which is skipped.
enum class Keyword {
    Unknown,
    // Document
    Ansi,
    Mac,
    Pc,
    Pca,
    AnsiCodePage,
    DefaultFont,
    DefaultTab,
    UnicodeSkip,
    Unicode,
    Binary,
    // Destinations
    FontTable,
    ColorTable,
    Picture,
    ShapePicture,
    ListText,
    SkippedDestination,
    // Font table and colour table
    Font,
    FontCharset,
    FontCodePage,
    FontNil,
    FontRoman,
    FontSwiss,
    FontModern,
    FontScript,
    FontDecor,
    FontTech,
    Red,
    Green,
    Blue,
    // Pictures
    PngBlip,
    JpegBlip,
    OtherBlip,
    PictureGoalWidth,
    PictureGoalHeight,
    PictureScaleX,
    PictureScaleY,
    // Characters
    Plain,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Hidden,
    SmallCaps,
    AllCaps,
    Super,
    Sub,
    NoSuperSub,
    FontSize,
    Foreground,
    Background,
    // Paragraphs
    Par,
    Pard,
    Line,
    Tab,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    LeftIndent,
    RightIndent,
    FirstIndent,
    SpaceBefore,
    SpaceAfter,
    LineSpacing,
    LineMultiple,
    TabStop,
    InTable,
    TableDepth,
    // Tables
    RowDefaults,
    CellEdge,
    RowLeft,
    RowGap,
    CellBorder,
    Cell,
    Row,
    NestedCell,
    NestedRow,
    // Special characters
    EmDash,
    EnDash,
    Bullet,
    LeftQuote,
    RightQuote,
    LeftDoubleQuote,
    RightDoubleQuote,
    EmSpace,
    EnSpace,
    QuarterSpace,
    ZeroWidthJoiner,
    ZeroWidthNonJoiner,
};

/// The keyword a control word names (case matters, as in RTF).
Keyword keywordFor(std::string_view word);

} // namespace rtf
