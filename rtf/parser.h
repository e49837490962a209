// Reads an RTF stream group by group and hands its content to a DocumentBuilder.
#pragma once

#include "rtf/code_pages.h"
#include "rtf/document_builder.h"
#include "rtf/document_tables.h"
#include "rtf/formatting.h"
#include "rtf/keywords.h"
#include "rtf/lists.h"
#include "rtf/picture.h"
#include "rtf/tokenizer.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <string>
#include <string_view>
#include <vector>

class QTextDocument;

namespace rtf {

/// One pass over an RTF stream into a document. Malformed input ends early or is skipped in
/// parts; it never makes the parser read out of bounds, recurse or grow without limit.
class Parser {
public:
    Parser(std::string_view bytes, QTextDocument& document);
    void run();

private:
    enum class Destination {
        Body,
        Skip,
        FontTable,
        ColorTable,
        Picture,
        ListTable,
        LevelText,
        FieldInstruction,
        PnDefinition,
        PnTextBefore,
        PnTextAfter,
    };
    enum class ListPart { None, List, Level, Override };
    struct Group {
        CharStyle chars;
        ParaStyle para;
        int unicodeSkip = 1;
        Destination dest = Destination::Body;
        bool listText = false;
        ListPart listPart = ListPart::None;
    };
    /// A \field being read: what its instruction says, and whether its result showed text.
    struct OpenField {
        std::size_t depth = 0;
        QString instruction;
        bool resultShown = false;
    };

    Group& current() { return m_groups.back(); }
    bool step();
    void openGroup();
    bool closeGroup();
    void endDestination(const Group& closed);
    void text(std::string_view bytes);
    void addColor();
    void fontNameByte(char c);
    void hexByte(unsigned char byte);
    void symbol(unsigned char c);
    void unicode(int value);
    void flushBytes();
    void output(const QString& text, bool plainFamily = false);
    void divert(const QString& text);
    void openParagraph();
    void endParagraph();
    void levelTextUnit(QChar unit);
    void finishField();
    void emitSymbolBytes(std::string_view bytes, SymbolSet set);
    const QTextCharFormat& format(bool plainFamily);
    const QTextBlockFormat& paragraphFormat();
    int textCodePage();

    void word(const Token& token, bool ignorable);
    void binary(const Token& token);
    bool documentWord(Keyword keyword, const Token& token);
    bool destinationWord(Keyword keyword);
    bool tableHeaderWord(Keyword keyword, const Token& token);
    bool pictureWord(Keyword keyword, const Token& token);
    bool characterWord(Keyword keyword, const Token& token);
    bool paragraphWord(Keyword keyword, const Token& token);
    bool tableWord(Keyword keyword, const Token& token);
    bool specialCharacterWord(Keyword keyword);
    bool fieldWord(Keyword keyword);
    bool listParagraphWord(Keyword keyword, const Token& token);
    void listTableWord(Keyword keyword, const Token& token);
    void pnWord(Keyword keyword, const Token& token);
    void finishFontTable();

    Tokenizer m_tokens;
    DocumentBuilder m_builder;
    QTextDocument& m_document;
    DocumentTables m_tables;
    TextDecoder m_decoder;
    std::vector<Group> m_groups;
    int m_overflowDepth = 0;
    std::string m_bytes;
    int m_skipChars = 0;
    bool m_ignorableNext = false;
    int m_defaultFont = -1;
    int m_tableFont = -1;
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorGiven = false;
    Picture m_picture;
    RowStyle m_row;
    ListNumbering m_lists;
    int m_overrideListId = 0;
    int m_pnDefining = -1;
    QString m_marker; // a list marker's text, held until its paragraph's content begins
    QTextCharFormat m_markerFormat;
    bool m_paragraphOpen = false;
    std::vector<OpenField> m_fields;

    CharStyle m_cachedStyle;
    bool m_cachedPlain = false;
    bool m_charCacheValid = false;
    QTextCharFormat m_cachedFormat;
    ParaStyle m_cachedPara;
    bool m_paraCacheValid = false;
    QTextBlockFormat m_cachedBlock;
};

} // namespace rtf
