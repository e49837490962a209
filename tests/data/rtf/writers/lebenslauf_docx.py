#!/usr/bin/python3
"""Writes lebenslauf.docx: a short German CV as Word keeps one, its bullets (▪, and ➢ one level
down) taken from Wingdings by a list style, for LibreOffice to convert (make_fixtures.sh)."""
import sys
import zipfile

W = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'
HEAD = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
REL = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
TYPE = "application/vnd.openxmlformats-officedocument.wordprocessingml."


def paragraph(text, style=None, level=None):
    props = f'<w:pStyle w:val="{style}"/>' if style else ""
    if level is not None:
        props += f'<w:numPr><w:ilvl w:val="{level}"/><w:numId w:val="1"/></w:numPr>'
    return f'<w:p><w:pPr>{props}</w:pPr><w:r><w:t xml:space="preserve">{text}</w:t></w:r></w:p>'


def level(index, char, indent):
    return (f'<w:lvl w:ilvl="{index}"><w:start w:val="1"/><w:numFmt w:val="bullet"/>'
            f'<w:lvlText w:val="{char}"/><w:lvlJc w:val="left"/><w:pPr><w:ind w:left="{indent}" '
            'w:hanging="360"/></w:pPr><w:rPr><w:rFonts w:ascii="Wingdings" w:hAnsi="Wingdings" '
            'w:hint="default"/></w:rPr></w:lvl>')


BODY = [paragraph("Lebenslauf", "Title"), paragraph("Berufserfahrung", "Heading1"),
        paragraph("Projektleitung im Büro", "ListBullet"),
        paragraph("Planung der Vorlagen", "ListBullet"),
        paragraph("Unterpunkt mit Pfeil", "ListBullet", level=1),
        paragraph("Ausbildung", "Heading1"), paragraph("Studium in Köln", "ListBullet"),
        paragraph("Ende.")]
STYLES = "".join(
    f'<w:style w:type="paragraph" w:styleId="{sid}"><w:name w:val="{name}"/>{extra}</w:style>'
    for sid, name, extra in (
        ("Normal", "Normal", '<w:rPr><w:rFonts w:ascii="Calibri" w:hAnsi="Calibri"/></w:rPr>'),
        ("Title", "Title", '<w:basedOn w:val="Normal"/><w:rPr><w:sz w:val="48"/></w:rPr>'),
        ("Heading1", "heading 1", '<w:basedOn w:val="Normal"/><w:rPr><w:b/></w:rPr>'),
        ("ListBullet", "List Bullet",
         '<w:basedOn w:val="Normal"/><w:pPr><w:numPr><w:numId w:val="1"/></w:numPr></w:pPr>')))
PARTS = {
    "[Content_Types].xml": HEAD + '<Types xmlns="http://schemas.openxmlformats.org/package/2006/'
    'content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-'
    'package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/>'
    + "".join(f'<Override PartName="/word/{part}.xml" ContentType="{TYPE}{kind}+xml"/>'
              for part, kind in (("document", "document.main"), ("styles", "styles"),
                                 ("numbering", "numbering"))) + "</Types>",
    "_rels/.rels": HEAD + '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/'
    f'relationships"><Relationship Id="rId1" Type="{REL}officeDocument" '
    'Target="word/document.xml"/></Relationships>',
    "word/_rels/document.xml.rels": HEAD + '<Relationships xmlns="http://schemas.openxmlformats'
    f'.org/package/2006/relationships"><Relationship Id="rId1" Type="{REL}styles" '
    f'Target="styles.xml"/><Relationship Id="rId2" Type="{REL}numbering" '
    'Target="numbering.xml"/></Relationships>',
    "word/document.xml": f'{HEAD}<w:document {W}><w:body>{"".join(BODY)}</w:body></w:document>',
    "word/styles.xml": f"{HEAD}<w:styles {W}>{STYLES}</w:styles>",
    "word/numbering.xml": f'{HEAD}<w:numbering {W}><w:abstractNum w:abstractNumId="0">'
    f'{level(0, chr(0xF0A7), 360)}{level(1, chr(0xF0D8), 720)}</w:abstractNum>'
    '<w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num></w:numbering>',
}
with zipfile.ZipFile(sys.argv[1], "w") as z:
    for name, text in PARTS.items():
        z.writestr(name, text)
