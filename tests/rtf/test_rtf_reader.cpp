// Tests the RTF reader on small inline streams: detection, text, characters, paragraphs.
#include "rtf/rtf_reader.h"
#include "tests/rtf/rtf_test_support.h"

#include <QColor>
#include <QTextDocument>
#include <QTextTable>
#include <gtest/gtest.h>

using rtftest::blockFormatOf;
using rtftest::charFormatOf;
using rtftest::load;

namespace {

// One row of a text table. The RTF is a C string, so a row cannot hold a NUL byte; the name serves
// to identify the row in a failure message.
struct TextCase {
    const char* name;
    const char* rtf;
    const char* text; // UTF-8
};

// Takes the array by reference so that N is deduced and a table needs no end mark. EXPECT rather
// than ASSERT lets the later rows run after one fails.
template <std::size_t N> void expectTexts(const TextCase (&cases)[N]) {
    for (const TextCase& c : cases) {
        const auto loaded = load(c.rtf);
        EXPECT_TRUE(loaded.ok) << c.name;
        EXPECT_EQ(loaded.text(), QString::fromUtf8(c.text)) << c.name;
    }
}

} // namespace

// The opening must stand at byte zero and match in case, so a leading blank, a UTF-8 byte order
// mark or \RTF all fail. The version digit is optional: a bare {\rtf is enough.
TEST(RtfReader, DetectsRtfByItsOpening) {
    struct Case {
        const char* bytes;
        bool rtf;
    };
    for (const Case& c : {Case{"{\\rtf1 x}", true}, Case{"{\\urtf1 x}", true}, Case{"{\\rtf", true},
                          Case{"Nur Text", false}, Case{"", false}, Case{" {\\rtf1 x}", false},
                          Case{"\xEF\xBB\xBF{\\rtf1 x}", false}, Case{"{\\RTF1 x}", false},
                          Case{"{rtf1 x}", false}})
        EXPECT_EQ(rtf::isRtf(c.bytes), c.rtf) << c.bytes;
}

// The document starts with text of its own, so a reader that cleared it before checking the bytes
// would be caught.
TEST(RtfReader, LeavesTheDocumentAloneWhenTheBytesAreNotRtf) {
    QTextDocument document(QStringLiteral("Tips"));
    EXPECT_FALSE(rtf::read("Hallo Welt", document));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Tips"));
}

// Appending instead of replacing would give "TipsNeu" here.
TEST(RtfReader, ReplacesEarlierContent) {
    QTextDocument document(QStringLiteral("Tips"));
    EXPECT_TRUE(rtf::read("{\\rtf1 Neu}", document));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Neu"));
}

// CR LF counts as one line end, and a lone CR or LF as one each, which gives three breaks for the
// four lines. Byte 0x80 becomes the euro sign and 0xE4 becomes ä as in cp1252; the control byte
// 0x01 vanishes while the tab stays.
TEST(RtfReader, ShowsPlainTextAsCp1252Lines) {
    QTextDocument document(QStringLiteral("Tips"));
    rtf::readPlainText("Zeile 1\r\nZeile 2\rZeile 3\n\x80 \xE4\x01\tx", document);
    EXPECT_EQ(document.toPlainText(), QString::fromUtf8("Zeile 1\nZeile 2\nZeile 3\n€ ä\tx"));
}

TEST(RtfReader, ReadsText) {
    const TextCase cases[] = {
        {"hex cp1252", "{\\rtf1\\ansi Gr\\'fc\\'dfe \\'80}", "Grüße €"},
        {"unicode skips one", "{\\rtf1\\u8364?\\u252 ?x}", "€üx"},
        {"unicode without fallback", "{\\rtf1\\uc0\\u8364 x}", "€x"},
        {"unicode skips two hex", "{\\rtf1\\uc2\\u8364\\'80\\'80y}", "€y"},
        {"surrogate pair", "{\\rtf1\\uc0\\u-10179\\u-8704 !}", "😀!"},
        {"skip ends at a group", "{\\rtf1\\uc3\\u8364{a}b}", "€ab"},
        {"specials",
         "{\\rtf1 a\\~b\\-c\\_d\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote"
         "\\rdblquote}",
         "a\u00A0b\u00ADc\u2011d—–•‘’“”"},
        {"escaped markup", "{\\rtf1 \\{x\\}\\\\}", "{x}\\"},
        {"ignorable destination", "{\\rtf1 a{\\*\\unbekannt weg}b}", "ab"},
        {"unknown word", "{\\rtf1 a\\foo123 b\\bar c}", "abc"},
        {"unknown destination shows", "{\\rtf1 {\\xyz c}}", "c"},
        {"header destinations",
         "{\\rtf1{\\info{\\title T}}{\\stylesheet{\\s0 Normal;}}"
         "{\\header K}{\\footnote F}x}",
         "x"},
        {"hidden text", "{\\rtf1 a{\\v b}c}", "ac"},
        {"field result", "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Link}}}",
         "Link"},
        {"paragraphs", "{\\rtf1 a\\par b\\line c\\tab d\\par}", "a\nb\u2028c\td"},
        {"empty paragraph", "{\\rtf1 a\\par\\par b}", "a\n\nb"},
        {"line ends are no text", "{\\rtf1 a\r\nb\\\r\nc}", "ab\nc"},
        {"after the document", "{\\rtf1 a}b}c", "a"},
        {"ansicpg", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0}", "Пр"},
        {"mac", "{\\rtf1\\mac \\'8a}", "ä"},
        {"font charset",
         "{\\rtf1{\\fonttbl{\\f0\\fcharset204 A;}{\\f1\\fcharset161 B;}}"
         "\\f0\\'cf\\f1\\'e1}",
         "Пα"},
        {"symbol bullet", "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}{\\f1\\'b7}{\\f1\\u-3913?}}",
         "••"},
        {"wingdings bullet", "{\\rtf1{\\fonttbl{\\f1\\fnil Wingdings;}}{\\f1\\'a7\\'d8}}", "▪➢"},
        {"control bytes dropped", "{\\rtf1 a\x01\x7f b}", "a\x7f b"},
        {"broken hex escape", "{\\rtf1 a\\'zzb}", "azzb"},
        {"nested table cell", "{\\rtf1 a\\nestcell b}", "a\tb"},
    };
    // Hex bytes follow the charset of the current font: with \f0 on charset 204, 0xCF is a
    // Cyrillic letter, and with \f1 on charset 161, 0xE1 is a Greek one. In the broken escape just
    // the backslash and apostrophe are lost, so zz remains as text. Text after the brace that
    // closes the document is ignored, and a backslash before a line end acts like \par.
    expectTexts(cases);
}

// What writers other than word processors' own do: known destinations behind "\*", markers
// holding their own paragraph marks, symbol characters outside symbol fonts, lists without
// marker text, fields without a result.
TEST(RtfReader, ReadsWhatOtherWritersWrite) {
    // In the first list table row, the level text \'02\'00. is a length of 2, a placeholder for
    // the level 0 number, and a dot. With a start at 3, A gets "3." and a tab. The next level
    // joins both numbers, and \levelfollow1 puts a blank after them: "3.a", "3.b". D moves level 0
    // on to 4, which restarts the letters at "4.a" for E. F has no list but does not reset the
    // count, so G is "5.".
    const TextCase cases[] = {
        {"ignorable but known result",
         "{\\rtf1 A {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\*\\fldrslt B}} C}", "A B C"},
        {"ignorable but known picture group", "{\\rtf1 a{\\*\\shppict}b{\\*\\xyz c}}", "ab"},
        {"marker with its own paragraph mark",
         "{\\rtf1{\\listtext\\pard{\\tab One}{\\par}}{\\listtext\\pard{\\tab Two}{\\par}}"
         "\\pard Three\\par}",
         "\tOne\n\tTwo\nThree"},
        {"private-use bullet without a symbol font",
         "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\u61623?x}", "•x"},
        {"Wingdings beyond the basic plane", "{\\rtf1{\\fonttbl{\\f1 Wingdings;}}\\f1 \\'3c\\'fc}",
         "💾✓"},
        {"private-use arrow in Wingdings", "{\\rtf1{\\fonttbl{\\f1 Wingdings;}}\\f1\\u-3880?}",
         "➢"},
        {"symbol charset under another name",
         "{\\rtf1{\\fonttbl{\\f1\\fcharset2 OpenSymbol;}}{\\f1 \\'b7\\'ae}}", "•→"},
        {"list table numbers and letters",
         "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat3{\\leveltext\\'02\\'"
         "00.;}}"
         "{\\listlevel\\levelnfc4\\levelfollow1{\\leveltext\\'03\\'00.\\'01;}}\\listid7}}"
         "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}"
         "\\pard\\ls1 A\\par\\pard\\ls1\\ilvl1 B\\par\\pard\\ls1\\ilvl1 C\\par\\pard\\ls1 D\\par"
         "\\pard\\ls1\\ilvl1 E\\par\\pard F\\par\\pard\\ls1 G\\par}",
         "3.\tA\n3.a B\n3.b C\n4.\tD\n4.a E\nF\n5.\tG"},
        {"list table roman and bullet, blank marker text",
         "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc2{\\leveltext\\'02\\'00);}}"
         "{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}\\f1}\\listid1}}"
         "{\\*\\listoverridetable{\\listoverride\\listid1\\ls2}}"
         "{\\listtext\\tab}\\pard\\ls2 A\\par{\\listtext \\tab}\\pard\\ls2 B\\par"
         "\\pard\\ls2\\ilvl1 C\\par\\pard\\ls2 D\\par}",
         "i)\tA\nii)\tB\n•\tC\niii)\tD"},
        {"long level text, none and empty levels",
         "{\\rtf1{\\*\\listtable{\\list{\\listlevel{\\leveltext\\'0aSchritt \\'00:;}}"
         "{\\listlevel\\levelnfc255}{\\listlevel\\levelnfc3}\\listid1}}"
         "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
         "\\pard\\ls1 A\\par\\pard\\ls1\\ilvl1 B\\par\\pard\\ls1\\ilvl2 C\\par}",
         "Schritt 1:\tA\nB\nA.\tC"},
        {"written markers win",
         "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid1}}"
         "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
         "{\\listtext 7.\\tab}\\pard\\ls1 A\\par{\\listtext 8.\\tab}\\pard\\ls1 B\\par}",
         "7.\tA\n8.\tB"},
        {"older numbering",
         "{\\rtf1{\\fonttbl{\\f1\\fcharset2 Symbol;}}"
         "\\pard{\\*\\pn\\pnlvlbody\\pnucrm\\pnstart4{\\pntxta )}}A\\par"
         "\\pard{\\*\\pn\\pnlvlbody\\pnucrm\\pnstart4{\\pntxta )}}B\\par"
         "\\pard{\\*\\pn\\pnlvl2\\pnlcltr{\\pntxtb (}{\\pntxta )}}C\\par"
         "\\pard{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}D\\par\\pard E\\par"
         "\\pard{\\*\\pn\\pnlvlbody\\pndec}F\\par}",
         "IV)\tA\nV)\tB\n(a)\tC\n•\tD\nE\n1\tF"},
        {"button field without a result",
         "{\\rtf1 Name: {\\field{\\*\\fldinst MACROBUTTON NoMacro [Name eingeben]}{\\fldrslt }}.}",
         "Name: [Name eingeben]."},
        {"button field with its text in groups",
         "{\\rtf1{\\field{\\*\\fldinst {\\b GOTOBUTTON} Ziel {Hier klicken} }}}", "Hier klicken"},
        {"button field with a result",
         "{\\rtf1{\\field{\\*\\fldinst MACROBUTTON M Platzhalter}{\\fldrslt Ergebnis}}}",
         "Ergebnis"},
        {"other field without a result", "{\\rtf1 a{\\field{\\*\\fldinst PAGE}}b}", "ab"},
    };
    // The length \'0a is 10: eight characters of "Schritt " with its blank, the placeholder and
    // the colon. Format 255 shows no marker, and a level without any level text falls back to
    // number and dot, "A.". In the older numbering, the plain paragraph E ends the list, so F
    // starts again at 1. Private-use characters count by their low byte: -3880 plus 65536 is
    // 0xF0D8, the same arrow as \'d8 in Wingdings. A button field shows its own text while its
    // result is empty; PAGE then shows nothing.
    expectTexts(cases);
}

// Absent properties are checked, not default values, because an absent family or size leaves the
// choice to the document's default font. \fs counts half points, so 30 gives 15.
TEST(RtfReader, TextWithoutAFontOfItsOwnKeepsTheDefaultFont) {
    const auto loaded = load("{\\rtf1\\ansi{\\fonttbl{\\f1\\froman Times New Roman;}}"
                             "ohne {\\f1\\fs30 mit} {\\f7 fehlt}}");
    const QTextCharFormat without = charFormatOf(*loaded.document, "ohne");
    EXPECT_FALSE(without.hasProperty(QTextFormat::FontFamilies));
    EXPECT_FALSE(without.hasProperty(QTextFormat::FontPointSize));
    const QTextCharFormat with = charFormatOf(*loaded.document, "mit");
    EXPECT_EQ(with.fontFamilies().toStringList(), QStringList{"Times New Roman"});
    EXPECT_DOUBLE_EQ(with.fontPointSize(), 15.0);
    // Font 7 is not in the font table, so choosing it must set no family at all.
    EXPECT_FALSE(charFormatOf(*loaded.document, "fehlt").hasProperty(QTextFormat::FontFamilies));
}

// Three ways lead to the \deff font: no font chosen yet (a), a closing group that takes back its
// font (c), and a reset by \plain (d).
TEST(RtfReader, DefaultFontAppliesUntilAnotherIsChosen) {
    const auto loaded = load("{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
                             "a {\\f1 b} c\\plain d}");
    for (const char* needle : {"a", "c", "d"})
        EXPECT_EQ(charFormatOf(*loaded.document, needle).fontFamilies().toStringList(),
                  QStringList{"Arial"})
            << needle;
    EXPECT_EQ(charFormatOf(*loaded.document, "b").fontFamilies().toStringList(),
              QStringList{"Courier New"});
}

// The colour table opens with an empty entry, so index 0 is the automatic colour, 1 is red and 2
// is blue. The first blank after \b0 ends the control word and the second is text.
TEST(RtfReader, AppliesCharacterFormatting) {
    const auto loaded = load(
        "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
        "\\b fett\\b0  normal {\\i kursiv} {\\ul unter\\ulnone nicht} {\\strike durch} "
        "{\\cf1 rot} {\\highlight2 blau} {\\cb1 grund} {\\cf0 auto} H{\\super hoch}{\\sub tief} "
        "{\\scaps klein} {\\b\\i\\plain schlicht}}");
    const QTextDocument& doc = *loaded.document;
    EXPECT_EQ(charFormatOf(doc, "fett").fontWeight(), QFont::Bold);
    EXPECT_NE(charFormatOf(doc, "normal").fontWeight(), QFont::Bold);
    EXPECT_TRUE(charFormatOf(doc, "kursiv").fontItalic());
    EXPECT_TRUE(charFormatOf(doc, "unter").fontUnderline());
    EXPECT_FALSE(charFormatOf(doc, "nicht").fontUnderline());
    EXPECT_TRUE(charFormatOf(doc, "durch").fontStrikeOut());
    EXPECT_EQ(charFormatOf(doc, "rot").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(charFormatOf(doc, "blau").background().color(), QColor(0, 0, 255));
    // Both \highlight and \cb end up in the background brush.
    EXPECT_EQ(charFormatOf(doc, "grund").background().color(), QColor(255, 0, 0));
    // The automatic colour sets no brush, rather than black, so the text takes the colour of
    // whatever shows it.
    EXPECT_FALSE(charFormatOf(doc, "auto").hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(charFormatOf(doc, "hoch").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(charFormatOf(doc, "tief").verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(charFormatOf(doc, "klein").fontCapitalization(), QFont::SmallCaps);
    EXPECT_NE(charFormatOf(doc, "schlicht").fontWeight(), QFont::Bold);
    EXPECT_FALSE(charFormatOf(doc, "schlicht").fontItalic());
}

// Each \pard clears the earlier alignment and indents, so no paragraph inherits from the one
// before it.
TEST(RtfReader, AppliesParagraphFormattingAtTheParagraphMark) {
    const auto loaded = load("{\\rtf1\\pard\\qc Mitte\\par\\pard\\qr Rechts\\par"
                             "\\pard\\qj\\li720\\ri360\\fi-360\\sb150\\sa300 Block\\par"
                             "\\pard\\li1440 Erst\\pard\\qc dann\\par\\pard Links}");
    const QTextDocument& doc = *loaded.document;
    EXPECT_EQ(blockFormatOf(doc, "Mitte").alignment(), Qt::AlignHCenter);
    EXPECT_EQ(blockFormatOf(doc, "Rechts").alignment(), Qt::AlignRight);
    const QTextBlockFormat block = blockFormatOf(doc, "Block");
    EXPECT_EQ(block.alignment(), Qt::AlignJustify);
    // Twips become pixels at 96 per inch: 1440 twips are 96 pixels, so 15 twips make one. That
    // turns 720 into 48, 360 into 24, 150 into 10 and 300 into 20.
    EXPECT_DOUBLE_EQ(block.leftMargin(), 48.0);
    EXPECT_DOUBLE_EQ(block.rightMargin(), 24.0);
    EXPECT_DOUBLE_EQ(block.textIndent(), -24.0);
    EXPECT_DOUBLE_EQ(block.topMargin(), 10.0);
    EXPECT_DOUBLE_EQ(block.bottomMargin(), 20.0);
    // The settings in force at the paragraph mark are the paragraph's.
    EXPECT_EQ(blockFormatOf(doc, "Erst").alignment(), Qt::AlignHCenter);
    // The \pard in the middle of the line dropped the indent of 1440 before the mark was reached.
    EXPECT_DOUBLE_EQ(blockFormatOf(doc, "Erst").leftMargin(), 0.0);
    // This last paragraph has no \par and takes its format at the end of the document.
    EXPECT_EQ(blockFormatOf(doc, "Links").alignment(), Qt::AlignLeft);
}

// A closing brace brings back the state from before its opening one. After the inner group, d
// loses the italics but keeps bold and 20 points from \fs40; after the outer group, e is back at
// 10 points from \fs20.
TEST(RtfReader, GroupsRestoreTheirSurroundings) {
    const auto loaded = load("{\\rtf1\\fs20 a{\\b\\fs40 b{\\i c}d}e}");
    const QTextDocument& doc = *loaded.document;
    EXPECT_EQ(loaded.text(), QStringLiteral("abcde"));
    EXPECT_TRUE(charFormatOf(doc, "c").fontItalic());
    EXPECT_EQ(charFormatOf(doc, "c").fontWeight(), QFont::Bold);
    EXPECT_FALSE(charFormatOf(doc, "d").fontItalic());
    EXPECT_DOUBLE_EQ(charFormatOf(doc, "d").fontPointSize(), 20.0);
    EXPECT_NE(charFormatOf(doc, "e").fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(charFormatOf(doc, "e").fontPointSize(), 10.0);
}

// A second \trowd right after \row continues the same table, and a \pard without \intbl leaves it.
// The \cell with nothing before it still makes a cell.
TEST(RtfReader, ReadsTablesAsRowsOfCells) {
    const auto loaded = load("{\\rtf1 Vor\\par\\trowd\\cellx1000\\cellx3000"
                             "\\intbl A1\\cell A2\\cell\\row"
                             "\\trowd\\cellx1000\\cellx3000\\intbl B1\\cell\\cell\\row"
                             "\\pard Nach}");
    const auto tables = rtftest::tables(*loaded.document);
    // ASSERT stops the test here, since the lines below index the first table.
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->rows(), 2);
    EXPECT_EQ(tables[0]->columns(), 2);
    EXPECT_EQ(rtftest::cellText(tables[0], 0, 1), QStringLiteral("A2"));
    EXPECT_EQ(rtftest::cellText(tables[0], 1, 0), QStringLiteral("B1"));
    EXPECT_EQ(rtftest::cellText(tables[0], 1, 1), QString());
    // Each cell is a line of its own in the plain text, so the empty last cell shows as an empty
    // line before "Nach".
    EXPECT_EQ(loaded.text(), QStringLiteral("Vor\nA1\nA2\nB1\n\nNach"));
}

// The row defines one cell edge but ends three cells. The cells actually found decide the width,
// so no text is lost.
TEST(RtfReader, TableRowsWithMoreCellsGrowColumns) {
    const auto loaded = load("{\\rtf1\\trowd\\cellx1000\\intbl a\\cell b\\cell c\\cell\\row}");
    const auto tables = rtftest::tables(*loaded.document);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0]->columns(), 3);
    EXPECT_EQ(rtftest::cellText(tables[0], 0, 2), QStringLiteral("c"));
}
