"""Turns a demo document into the bytes of its template file, chosen by the file's extension."""

import html
import io
import re
import zipfile

from demo_content import LETTER_CLOSING, LETTER_SENDER

ZIP_TIME = (2025, 1, 15, 12, 0, 0)  # fixed, so regenerated files stay byte-identical


def crlf(lines):
    return "".join(line + "\r\n" for line in lines)


# ---- plain text -------------------------------------------------------------------------


def write_csv(doc):
    def cell(text):
        return '"' + text.replace('"', '""') + '"' if any(c in text for c in ';"\n') else text

    lines = [";".join(cell(c) for c in row) for row in [doc.header] + doc.rows]
    # A byte-order mark lets spreadsheet programs pick UTF-8 without asking.
    return "\ufeff".encode("utf-8") + crlf(lines).encode("utf-8")


def write_txt(doc):
    lines = [doc.title, "=" * len(doc.title), ""]
    lines += ["[ ] " + item for item in doc.paras]
    lines += ["", "Erledigt am: ____________   Unterschrift: ______________________"]
    return crlf(lines).encode("utf-8")


# ---- HTML ---------------------------------------------------------------------------------

HTML_HEAD = (
    "<!DOCTYPE html>\n"
    '<html lang="de">\n'
    "<head>\n"
    '<meta charset="utf-8">\n'
    "<title>{title}</title>\n"
    "<style>\n"
    'body {{ font-family: Arial, "Liberation Sans", sans-serif; margin: 2cm; color: #222; }}\n'
    "h1 {{ font-size: 18pt; color: #1d3c5e; border-bottom: 2px solid #de6e20; "
    "padding-bottom: 4pt; }}\n"
    "table {{ border-collapse: collapse; width: 100%; }}\n"
    "th, td {{ border: 1px solid #9aa8b8; padding: 4pt 6pt; text-align: left; height: "
    "14pt; }}\n"
    "th {{ background: #dde8f4; }}\n"
    ".box {{ display: inline-block; width: 10pt; height: 10pt; border: 1px solid #333; "
    "margin-right: 6pt; }}\n"
    ".sender {{ font-size: 8pt; color: #666; border-bottom: 1px solid #999; }}\n"
    "</style>\n"
    "</head>\n"
    "<body>\n"
)


def esc(text):
    return html.escape(text, quote=True)


def write_htm(doc):
    out = [HTML_HEAD.format(title=esc(doc.title))]
    if doc.kind == "letter":
        out.append(f'<p class="sender">{esc(LETTER_SENDER)}</p>\n<p>')
        out.append("<br>\n".join(esc(line) for line in doc.header) + "</p>\n")
        out.append('<p style="text-align:right">Musterstadt, [Datum]</p>\n')
        out.append(f"<p><b>{esc(doc.paras[0])}</b></p>\n")
        out += [f"<p>{esc(p)}</p>\n" for p in doc.paras[1:]]
        out.append("<p>" + "<br>\n".join(esc(line) for line in LETTER_CLOSING) + "</p>\n")
    elif doc.kind == "list":
        out.append(f"<h1>{esc(doc.title)}</h1>\n")
        for item in doc.paras:
            out.append(f'<h3><span class="box"></span>{esc(item)}</h3>\n<p>&nbsp;</p>\n')
    else:
        out.append(f"<h1>{esc(doc.title)}</h1>\n<table>\n<tr>")
        out += [f"<th>{esc(h)}</th>" for h in doc.header]
        out.append("</tr>\n")
        for row in doc.rows:
            out.append("<tr>" + "".join(f"<td>{esc(c)}</td>" for c in row) + "</tr>\n")
        out.append("</table>\n")
    out.append("</body>\n</html>\n")
    return "".join(out).replace("\n", "\r\n").encode("utf-8")


# ---- RTF, as a Windows word processor writes it ----------------------------------------------


def rtf_text(text):
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            out.append("\\'%02x" % ch.encode("cp1252")[0])
    return "".join(out)


RTF_HEAD = (
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1031"
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
)


def rtf_par(text, bold=False, size=22, after=200, align=""):
    b_on, b_off = ("\\b ", "\\b0") if bold else ("", "")
    return (f"\\pard{align}\\sa{after}\\sl276\\slmult1\\f0\\fs{size}\\lang1031 "
            f"{b_on}{rtf_text(text)}{b_off}\\par\r\n")


def write_rtf(doc):
    out = [RTF_HEAD, rtf_par(LETTER_SENDER, size=16, after=240)]
    out += [rtf_par(line, after=0) for line in doc.header]
    out.append(rtf_par("", after=0))
    out.append(rtf_par("Musterstadt, [Datum]", align="\\qr"))
    out.append(rtf_par(doc.paras[0], bold=True))
    out += [rtf_par(p) for p in doc.paras[1:]]
    out += [rtf_par(line, after=0) for line in LETTER_CLOSING]
    out.append("}\r\n")
    return "".join(out).encode("ascii")


# ---- OpenDocument -----------------------------------------------------------------------------

ODF_NS = (
    'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
    'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
    'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
    'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
    'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" '
    'xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" '
    'xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" '
    'office:version="1.2"'
)

ODF_STYLES = (
    "<office:automatic-styles>\n"
    '<number:number-style style:name="N2" number:language="de" number:country="DE">'
    '<number:number number:decimal-places="2" number:min-decimal-places="2" '
    'number:min-integer-digits="1" number:grouping="true"/></number:number-style>\n'
    '<style:style style:name="Money" style:family="table-cell" '
    'style:data-style-name="N2"><style:table-cell-properties fo:border="0.5pt solid '
    '#8899aa" fo:padding="0.1cm"/></style:style>\n'
    '<style:style style:name="MoneyHead" style:family="table-cell" '
    'style:data-style-name="N2"><style:table-cell-properties '
    'fo:background-color="#dde8f4" fo:border="0.5pt solid #8899aa" fo:padding="0.1cm"/>'
    '<style:text-properties fo:font-weight="bold"/></style:style>\n'
    '<style:style style:name="TitleCell" style:family="table-cell">'
    '<style:text-properties fo:font-size="16pt" fo:font-weight="bold" '
    'fo:color="#1d3c5e"/></style:style>\n'
    '<style:style style:name="Title" style:family="paragraph">'
    '<style:paragraph-properties fo:margin-bottom="0.3cm"/><style:text-properties '
    'style:font-name="Liberation Sans" fo:font-family="\'Liberation Sans\'" '
    'fo:font-size="16pt" fo:font-weight="bold" fo:color="#1d3c5e"/></style:style>\n'
    '<style:style style:name="Bold" style:family="paragraph"><style:paragraph-properties '
    'fo:margin-bottom="0.2cm"/><style:text-properties fo:font-family="\'Liberation Sans\'" '
    'fo:font-size="11pt" fo:font-weight="bold"/></style:style>\n'
    '<style:style style:name="Body" style:family="paragraph"><style:paragraph-properties '
    'fo:margin-bottom="0.25cm"/><style:text-properties fo:font-family="\'Liberation '
    'Sans\'" fo:font-size="11pt"/></style:style>\n'
    '<style:style style:name="Small" style:family="paragraph">'
    '<style:paragraph-properties fo:margin-bottom="0.5cm" fo:border-bottom="0.5pt solid '
    '#999999"/><style:text-properties fo:font-family="\'Liberation Sans\'" '
    'fo:font-size="8pt" fo:color="#666666"/></style:style>\n'
    '<style:style style:name="Right" style:family="paragraph">'
    '<style:paragraph-properties fo:text-align="end" fo:margin-bottom="0.4cm"/>'
    '<style:text-properties fo:font-family="\'Liberation Sans\'" fo:font-size="11pt"/>'
    "</style:style>\n"
    '<style:style style:name="Cell" style:family="table-cell">'
    '<style:table-cell-properties fo:border="0.5pt solid #8899aa" fo:padding="0.1cm"/>'
    "</style:style>\n"
    '<style:style style:name="Head" style:family="table-cell">'
    '<style:table-cell-properties fo:background-color="#dde8f4" fo:border="0.5pt solid '
    '#8899aa" fo:padding="0.1cm"/><style:text-properties fo:font-weight="bold"/>'
    "</style:style>\n"
    '<style:style style:name="Wide" style:family="table-column">'
    '<style:table-column-properties style:column-width="4.5cm"/></style:style>\n'
    '<style:style style:name="Num" style:family="table-column">'
    '<style:table-column-properties style:column-width="2.8cm"/></style:style>\n'
    "</office:automatic-styles>\n"
)


def xml(text):
    return html.escape(text, quote=False)


def odf_package(mimetype, body):
    content = (f'<?xml version="1.0" encoding="UTF-8"?>\n<office:document-content {ODF_NS}>\n'
               f"{ODF_STYLES}<office:body>\n{body}</office:body>\n</office:document-content>\n")
    manifest = (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" '
        'manifest:version="1.2">\n'
        f' <manifest:file-entry manifest:full-path="/" manifest:version="1.2" '
        f'manifest:media-type="{mimetype}"/>\n'
        ' <manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>\n'
        "</manifest:manifest>\n")
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w") as z:
        # The media type must come first and uncompressed, so tools can sniff it.
        z.writestr(zipfile.ZipInfo("mimetype", ZIP_TIME), mimetype, zipfile.ZIP_STORED)
        for name, data in (("content.xml", content), ("META-INF/manifest.xml", manifest)):
            z.writestr(zipfile.ZipInfo(name, ZIP_TIME), data, zipfile.ZIP_DEFLATED)
    return buf.getvalue()


def p(style, text):
    return f'<text:p text:style-name="{style}">{xml(text)}</text:p>\n'


def number(text):
    """The value of a German decimal such as "-1234,50", or None for any other text."""
    if not re.fullmatch(r"-?\d+(,\d+)?", text):
        return None
    return float(text.replace(",", "."))


def ods_cell(text, style="Cell"):
    value = number(text)
    if value is None:
        return (f'<table:table-cell table:style-name="{style}" office:value-type="string">'
                f'{p("Body", text)}</table:table-cell>')
    if "," in text:
        style = "MoneyHead" if style == "Head" else "Money"
    return (f'<table:table-cell table:style-name="{style}" office:value-type="float" '
            f'office:value="{value:g}">{p("Body", text)}</table:table-cell>')


def german(value):
    return f"{value:.2f}".replace(".", ",")


def column_letter(i):
    return chr(ord("A") + i)


def write_ods(doc):
    cols = len(doc.header)
    rows = ['<table:table-row><table:table-cell table:style-name="TitleCell" '
            'office:value-type="string">'
            + p("Title", doc.title) + "</table:table-cell></table:table-row>\n",
            "<table:table-row>" + "".join(ods_cell(h, "Head") for h in doc.header)
            + "</table:table-row>\n"]
    rows += ["<table:table-row>" + "".join(ods_cell(c) for c in row) + "</table:table-row>\n"
             for row in doc.rows]
    if doc.total:
        first, last = 3, 2 + len(doc.rows)  # header is row 2, data starts in row 3
        cells = [ods_cell(doc.total, "Head")]
        for c in range(1, cols):
            col = column_letter(c)
            if all(number(r[c]) is not None for r in doc.rows):
                # The cached value is what a reader shows until it recalculates.
                total = sum(number(r[c]) for r in doc.rows)
                cells.append(f'<table:table-cell table:style-name="MoneyHead" '
                             f'table:formula="of:=SUM([.{col}{first}:.{col}{last}])" '
                             f'office:value-type="float" office:value="{total:.2f}">'
                             f'{p("Body", german(total))}</table:table-cell>')
            else:
                cells.append('<table:table-cell table:style-name="Head"/>')
        rows.append("<table:table-row>" + "".join(cells) + "</table:table-row>\n")
    body = (f'<office:spreadsheet>\n<table:table table:name="{xml(doc.title[:31])}">\n'
            '<table:table-column table:style-name="Wide"/>\n'
            f'<table:table-column table:style-name="Num" '
            f'table:number-columns-repeated="{cols - 1}"/>\n'
            + "".join(rows) + "</table:table>\n</office:spreadsheet>\n")
    return odf_package("application/vnd.oasis.opendocument.spreadsheet", body)


def odt_table(doc):
    cols = len(doc.header)
    out = [f'<table:table table:name="Tabelle1"><table:table-column '
           f'table:number-columns-repeated="{cols}"/>\n']
    for i, row in enumerate([doc.header] + doc.rows):
        style = "Head" if i == 0 else "Cell"
        out.append("<table:table-row>" + "".join(
            f'<table:table-cell table:style-name="{style}" '
            f'office:value-type="string">{p("Body", c)}</table:table-cell>'
            for c in row) + "</table:table-row>\n")
    out.append("</table:table>\n")
    return "".join(out)


def write_odt(doc):
    out = []
    if doc.kind == "letter":
        out.append(p("Small", LETTER_SENDER))
        out += [p("Body", line) for line in doc.header]
        out.append(p("Right", "Musterstadt, [Datum]"))
        out.append(p("Bold", doc.paras[0]))
        out += [p("Body", para) for para in doc.paras[1:]]
        out += [p("Body", line) for line in LETTER_CLOSING]
    else:
        out.append(p("Title", doc.title))
        out.append(odt_table(doc))
        out += [p("Body", para) for para in doc.paras]
    body = "<office:text>\n" + "".join(out) + "</office:text>\n"
    return odf_package("application/vnd.oasis.opendocument.text", body)


# ---- SVG ---------------------------------------------------------------------------------------

SVG_HEAD = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="297mm" height="210mm" '
            'viewBox="0 0 1188 840" font-family="Arial, Liberation Sans, sans-serif">\n'
            '<rect width="1188" height="840" fill="#ffffff"/>\n')


def svg_text(x, y, text, size=22, weight="normal", fill="#222222", anchor="start"):
    return (f'<text x="{x}" y="{y}" font-size="{size}" font-weight="{weight}" fill="{fill}" '
            f'text-anchor="{anchor}">{xml(text)}</text>\n')


def svg_grid(doc):
    out = [svg_text(60, 90, doc.title, 40, "bold", "#1d3c5e")]
    out.append('<rect x="60" y="108" width="1068" height="4" fill="#de6e20"/>\n')
    cols, rows = len(doc.header), len(doc.rows) + 1
    first = 170
    cw = (1068 - first) / (cols - 1)
    rh = min(110, 640 / rows)
    for r, row in enumerate([doc.header] + doc.rows):
        y = 150 + r * rh
        fill = "#dde8f4" if r == 0 else ("#f6f8fb" if r % 2 else "#ffffff")
        out.append(f'<rect x="60" y="{y:.0f}" width="1068" height="{rh:.0f}" fill="{fill}" '
                   f'stroke="#8899aa"/>\n')
        for c, cell in enumerate(row):
            x = 60 if c == 0 else 60 + first + (c - 1) * cw
            w = first if c == 0 else cw
            if c:
                out.append(f'<line x1="{x:.0f}" y1="{y:.0f}" x2="{x:.0f}" y2="{y + rh:.0f}" '
                           f'stroke="#8899aa"/>\n')
            out.append(svg_text(round(x + w / 2), round(y + rh / 2 + 8), cell, 22,
                                "bold" if r == 0 or c == 0 else "normal", anchor="middle"))
    return "".join(out)


def svg_card(doc):
    out = ['<rect x="40" y="40" width="1108" height="760" rx="24" fill="#fffaf3" stroke="#d9b38c" '
           'stroke-width="4"/>\n',
           '<circle cx="560" cy="270" r="90" fill="none" stroke="#c9a227" stroke-width="16"/>\n',
           '<circle cx="660" cy="270" r="90" fill="none" stroke="#d8b446" stroke-width="16"/>\n',
           svg_text(594, 470, doc.title, 52, "bold", "#8a4b2a", "middle")]
    out += [svg_text(594, 560 + 50 * i, line, 34, fill="#5a4636", anchor="middle")
            for i, line in enumerate(doc.paras)]
    return "".join(out)


def svg_fax(doc):
    out = [svg_text(60, 110, doc.title.upper(), 72, "bold", "#1d3c5e"),
           '<rect x="60" y="135" width="1068" height="6" fill="#de6e20"/>\n']
    for i, label in enumerate(doc.paras):
        y = 220 + i * 70
        out.append(svg_text(60, y, label, 28, "bold"))
        out.append(f'<line x1="400" y1="{y + 6}" x2="1128" y2="{y + 6}" stroke="#667788" '
                   f'stroke-width="2"/>\n')
    out.append(svg_text(60, 700, "Nachricht:", 28, "bold"))
    out.append('<rect x="60" y="715" width="1068" height="100" fill="none" stroke="#667788" '
               'stroke-width="2"/>\n')
    return "".join(out)


def write_svg(doc):
    body = {"grid": svg_grid, "card": svg_card, "fax": svg_fax}[doc.kind](doc)
    return (SVG_HEAD + body + "</svg>\n").encode("utf-8")


WRITERS = {".csv": write_csv, ".txt": write_txt, ".htm": write_htm, ".rtf": write_rtf,
           ".ods": write_ods, ".odt": write_odt, ".svg": write_svg}


def template_bytes(name, doc):
    ext = name[name.rfind("."):].lower()
    return WRITERS[ext](doc)
