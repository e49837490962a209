"""The benchmarks' inputs, each made once into a work folder and kept there: media of any size,
tips texts, archives made by `zip`, and the preview benchmark's pictures.

Every maker returns the path of what it made and makes nothing when it is there already; a
folder or file appears only once whole, so a run stopped halfway leaves nothing half made.

  python3 bench/inputs.py preview PROGRAM_FOLDER MEDIUM   the preview benchmark's inputs
  python3 bench/inputs.py office WORK COUNT               COUNT office templates
"""
import os
import random
import shutil
import subprocess
import sys
import zipfile

from PIL import Image, ImageDraw


def _once(path, make):
    """Calls make(part) to write `path` under a name of its own, then gives it its name."""
    if os.path.lexists(path):
        return path
    part = "%s.part%d" % (path, os.getpid())
    make(part)
    try:
        os.rename(part, path)
    except OSError:
        # Made meanwhile by another run; theirs is as good as ours.
        if os.path.isdir(part):
            shutil.rmtree(part, ignore_errors=True)
        else:
            os.remove(part)
    return path


def _write(folder, files):
    os.makedirs(folder, exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


# --- media -------------------------------------------------------------------------------------

def catalogue(count):
    """tree.dat with `count` entries in three levels."""
    lines = []
    n = 0
    while n < count:
        lines.append(f"Bereich {n // 400 + 1}")
        n += 1
        for group in range(20):
            if n >= count:
                break
            lines.append(f"\tGruppe {group + 1} (Euro/sfr/DM)")
            n += 1
            for item in range(19):
                if n >= count:
                    break
                lines.append(f"\t\tVorlage {n} f\xfcr Ausgaben und Einnahmen "
                             f"[V{n % 100000:05d}.xls]")
                n += 1
    return "\r\n".join(lines).encode("cp1252") + b"\r\n"


def rtf_tips(size):
    """Tips of about `size` bytes, bold notes with escaped letters."""
    paragraph = "{\\b Hinweis:} Die Vorlagen lassen sich \\'e4ndern und speichern.\\par\n"
    body = paragraph * (size // len(paragraph) + 1)
    return ("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}\\f0\\fs20 "
            + body + "}").encode("ascii")


def medium(work, entries, tips_bytes):
    """A medium of `entries` catalogue entries (whose templates lie nowhere) and RTF tips of
    about `tips_bytes` bytes."""
    return _once(os.path.join(work, "medium_%d_%d" % (entries, tips_bytes)),
                 lambda folder: _write(folder, {"tree.dat": catalogue(entries),
                                                "tips.rtf": rtf_tips(tips_bytes),
                                                "start.inf": b"Title=Benchmark\r\n"}))


def tips_medium(work, size):
    """A one-entry medium whose tips.rtf is `size` bytes of plain German text."""
    line = "Die Vorlagen lassen sich \xe4ndern und unter neuem Namen speichern, Zeile %d.\r\n"
    text = "".join(line % i for i in range(size // 60 + 1)).encode("cp1252")[:size]
    return _once(os.path.join(work, "tips_%d" % size),
                 lambda folder: _write(folder, {"tips.rtf": text, "tree.dat": b"Vorlagen\r\n",
                                                "start.inf": b"Title=Tipps\r\n"}))


def word_processor_rtf(size):
    """At most `size` bytes of tips in word processors' manner: headings, paragraphs with \\'hh
    and \\u, bullets, table rows."""
    rtf = ("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
           "{\\f1\\fnil\\fcharset2 Symbol;}}{\\colortbl ;\\red192\\green0\\blue0;}\r\n")
    parts = [rtf]
    length = len(rtf) + 1
    n = 0
    while True:
        n += 1
        part = ("\\pard\\sa200\\sl276\\slmult1\\b\\f0\\fs28 Abschnitt %d\\b0\\fs20\\par\r\n"
                "\\pard\\qj Diese Sammlung enth\\'e4lt \\'fcber drei\\'dfig Vorlagen f\\'fcr "
                "{\\i Haushalt}, {\\cf1 Finanzen} und Verein. Preis 9,99 \\u8364\\'80.\\par\r\n"
                "{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'B7}}\\fi-360\\li720 "
                "Erster Punkt mit \\ldblquote Zitat\\rdblquote\\par\r\n"
                "\\trowd\\cellx3000\\cellx6000\\pard\\intbl Monat\\cell 12,50 \\'80\\cell\\row"
                "\\pard\r\n") % n
        if length + len(part) > size:
            break
        parts.append(part)
        length += len(part)
    return ("".join(parts) + "}").encode("ascii")


def word_processor_tips_medium(work, size):
    """A one-entry medium whose tips.rtf is at most `size` bytes of word processors' RTF."""
    return _once(os.path.join(work, "rtf_tips_%d" % size),
                 lambda folder: _write(folder, {"tips.rtf": word_processor_rtf(size),
                                                "tree.dat": b"Vorlagen\r\n",
                                                "start.inf": b"Title=Tipps\r\n"}))


# --- archives ----------------------------------------------------------------------------------

def lookup_archive(work, entries):
    """An archive of `entries` one-byte templates in 500 folders, stored."""
    def make(path):
        with zipfile.ZipFile(path, "w", zipfile.ZIP_STORED) as z:
            for i in range(entries):
                z.writestr("Vorlagen/Gruppe%03d/Vorlage%07d.xls" % (i % 500, i), b"x")
    return _once(os.path.join(work, "lookup_%d.zip" % entries), make)


def _entry_folder(work, kind, name, size, content):
    """A folder holding one file `name` of `size` bytes, `content(size)`."""
    return _once(os.path.join(work, "%s_%s_%d" % (kind, name, size)),
                 lambda folder: _write(folder, {name: content(size)}))


def _repeated(block, size):
    return (block * (size // len(block) + 1))[:size]


def table_text(size):
    """Text much like a spreadsheet saved as text: deflates to a few percent."""
    rnd = random.Random(7)
    words = [b"Ausgaben", b"monatliche", b"Vorlage", b"Euro", b"Summe", b"Zeile"]
    lines = [b";".join(rnd.choice(words) for _ in range(8)) + b";%d\r\n" % rnd.randrange(10**9)
             for _ in range(20000)]
    return _repeated(b"".join(lines), size)


def random_words(size):
    """Words drawn at random from a large vocabulary: text that deflates to about 42 %."""
    rnd = random.Random(11)
    letters = "abcdefghijklmnopqrstuvwxyz"
    vocabulary = ["".join(rnd.choice(letters) for _ in range(rnd.randrange(3, 12))).encode()
                  for _ in range(4000)]
    lines = [b" ".join(rnd.choices(vocabulary, k=12)) + b"\n" for _ in range(60000)]
    return _repeated(b"".join(lines), size)


def incompressible(size):
    """Bytes no deflate can shrink, as pictures and office files are."""
    return random.Random(13).randbytes(size)


KINDS = {"text": table_text, "words": random_words, "compressed": incompressible}


def zipped_kind(work, kind, name, size):
    """An archive made by `zip` holding the entry `name` of `size` bytes of the `kind` "text",
    "words" or "compressed" (which zip keeps deflated, in stored blocks)."""
    folder = _entry_folder(work, {"text": "text", "words": "words",
                                  "compressed": "random"}[kind], name, size, KINDS[kind])
    archive = ("%s_%d.zip" % (name, size) if kind == "text"
               else "%s_%s_%d.zip" % (kind, name, size))

    def make(path):
        subprocess.run(["zip", "-q", "-j", path + ".zip", os.path.join(folder, name)],
                       check=True)
        os.rename(path + ".zip", path)
    return _once(os.path.join(work, archive), make)


def zipped(work, name, size):
    """An archive made by `zip` holding the text entry `name` of `size` bytes, deflated."""
    return zipped_kind(work, "text", name, size)


# --- the preview benchmark ---------------------------------------------------------------------

PREVIEW_ENTRIES = 2000
PREVIEW_NAMES = ["PreviewA", "PreviewB", "ShotA", "ShotB"]


def _preview_pictures(shots):
    """A 300 x 210 picture (also turned and grey) and a 4000 x 3000 RGBA screenshot, which the
    library scales down."""
    def small(path):
        rnd = random.Random(7)
        im = Image.new("RGB", (300, 210))
        im.putdata([((x + rnd.randrange(24)) % 256, (y * 2 + rnd.randrange(24)) % 256,
                     (x ^ y) % 256) for y in range(210) for x in range(300)])
        im.save(path, format="PNG")

    def screenshot(path):
        rnd = random.Random(8)
        im = Image.new("RGBA", (4000, 3000), (236, 236, 236, 255))
        d = ImageDraw.Draw(im)
        for i in range(300):
            x, y = rnd.randrange(3800), rnd.randrange(2850)
            w, h = rnd.randrange(40, 900), rnd.randrange(20, 600)
            d.rectangle([x, y, x + w, y + h],
                        fill=(rnd.randrange(256), rnd.randrange(256), rnd.randrange(256), 255),
                        outline=(0, 0, 0, 255))
        for i in range(6000):
            x, y = rnd.randrange(3900), rnd.randrange(2990)
            d.text((x, y), "Vorlage %d Ausgaben monatlich" % i, fill=(20, 20, 20, 255))
        im.save(path, format="PNG")

    preview = Image.open(_once(os.path.join(shots, "preview.png"), small))
    _once(os.path.join(shots, "portrait.png"),
          lambda path: preview.transpose(Image.Transpose.TRANSPOSE).save(path, format="PNG"))
    _once(os.path.join(shots, "grey.png"),
          lambda path: preview.convert("L").save(path, format="PNG"))
    _once(os.path.join(shots, "screenshot.png"), screenshot)


def preview_inputs(program, medium_folder):
    """The preview benchmark's medium: previews in `program`/shots, each picture under two
    names so that a selection can move between two entries of the same picture, and a
    catalogue of 2,000 entries whose previews cycle through landscape, portrait and grey."""
    shots = os.path.join(program, "shots")
    os.makedirs(shots, exist_ok=True)
    _preview_pictures(shots)

    def link(target, name):
        if not os.path.lexists(os.path.join(shots, name)):
            os.symlink(target, os.path.join(shots, name))

    for name in PREVIEW_NAMES:
        link("screenshot.png" if name.startswith("Shot") else "preview.png", name + ".png")
    cycle = ["preview.png", "portrait.png", "grey.png"]
    for i in range(PREVIEW_ENTRIES):
        link(cycle[i % 3], "V%04d.png" % i)

    def make(folder):
        lines = ["Messung"] + [" %s [%s.xls]" % (n, n) for n in PREVIEW_NAMES]
        lines += ["Katalog"] + [" Vorlage %d, lang genug fuer eine Zeile [V%04d.xls]" % (i, i)
                                for i in range(PREVIEW_ENTRIES)]
        names = PREVIEW_NAMES + ["V%04d" % i for i in range(PREVIEW_ENTRIES)]
        files = {name + ".xls": b"" for name in names}
        files.update({"tree.dat": ("\r\n".join(lines) + "\r\n").encode("cp1252"),
                      "tips.rtf": b"Tipps", "start.inf": b"Title=Messung\r\nfullexpand\r\n"})
        _write(folder, files)
        for frame, size in (("quer.bmp", (320, 230)), ("hoch.bmp", (230, 320))):
            Image.new("RGB", size, (200, 180, 40)).save(os.path.join(folder, frame))
    return _once(medium_folder, make)


# --- office templates for start-make's previews --------------------------------------------------

_WORDS = ("Angebot Rechnung Mahnung Kündigung Vertrag Bestellung Einladung Protokoll Termin "
          "Kosten Ausgaben Einnahmen Monat Jahr Verein Mitglied Beitrag Konto Summe Datum "
          "freundlichen Grüßen bitte danke hiermit gemäß vereinbart liefern zahlen").split()


def _sentence(rnd, words):
    return " ".join(rnd.choice(_WORDS) for _ in range(words)).capitalize() + "."


def _letter_docx(path, rnd):
    import docx
    d = docx.Document()
    d.add_paragraph("Max Mustermann · Hauptstraße %d · 12345 Musterstadt" % rnd.randrange(1, 99))
    d.add_heading(_sentence(rnd, 3), 1)
    for _ in range(rnd.randrange(4, 9)):
        d.add_paragraph(" ".join(_sentence(rnd, rnd.randrange(6, 14)) for _ in range(4)))
    d.add_paragraph("Mit freundlichen Grüßen")
    d.save(path)


def _table_docx(path, rnd):
    import docx
    d = docx.Document()
    d.add_heading("Kostenaufstellung", 1)
    table = d.add_table(rows=rnd.randrange(10, 25), cols=4)
    table.style = "Table Grid"
    for r, row in enumerate(table.rows):
        for c, cell in enumerate(row.cells):
            cell.text = rnd.choice(_WORDS) if c == 0 else "%d,%02d €" % (
                rnd.randrange(1000), rnd.randrange(100))
    d.save(path)


def _letter_odt(path, rnd):
    from odf.opendocument import OpenDocumentText
    from odf.text import H, P
    doc = OpenDocumentText()
    doc.text.addElement(H(outlinelevel=1, text=_sentence(rnd, 3)))
    for _ in range(rnd.randrange(4, 9)):
        doc.text.addElement(P(text=" ".join(_sentence(rnd, rnd.randrange(6, 14))
                                            for _ in range(4))))
    doc.save(path)


def _table_ods(path, rnd):
    from odf.opendocument import OpenDocumentSpreadsheet
    from odf.table import Table, TableCell, TableRow
    from odf.text import P
    doc = OpenDocumentSpreadsheet()
    table = Table(name="Ausgaben")
    for r in range(rnd.randrange(15, 40)):
        row = TableRow()
        for c in range(6):
            if c == 0:
                cell = TableCell(valuetype="string")
                cell.addElement(P(text=rnd.choice(_WORDS)))
            else:
                value = rnd.randrange(10000) / 100
                cell = TableCell(valuetype="float", value=value)
                cell.addElement(P(text=str(value)))
            row.addElement(cell)
        table.addElement(row)
    doc.spreadsheet.addElement(table)
    doc.save(path)


def _slides_odp(path, rnd):
    from odf.draw import Frame, Page, TextBox
    from odf.opendocument import OpenDocumentPresentation
    from odf.style import MasterPage, PageLayout, PageLayoutProperties
    from odf.text import P
    doc = OpenDocumentPresentation()
    layout = PageLayout(name="Folie")
    layout.addElement(PageLayoutProperties(margin="0cm", pagewidth="28cm", pageheight="21cm",
                                           printorientation="landscape"))
    doc.automaticstyles.addElement(layout)
    master = MasterPage(name="Standard", pagelayoutname=layout)
    doc.masterstyles.addElement(master)
    for _ in range(rnd.randrange(2, 5)):
        page = Page(masterpagename=master)
        doc.presentation.addElement(page)
        frame = Frame(width="24cm", height="15cm", x="2cm", y="3cm")
        box = TextBox()
        for _ in range(rnd.randrange(3, 7)):
            box.addElement(P(text=_sentence(rnd, rnd.randrange(3, 7))))
        frame.addElement(box)
        page.addElement(frame)
    doc.save(path)


_OFFICE_KINDS = [("Brief", "docx", _letter_docx), ("Brief", "odt", _letter_odt),
                 ("Tabelle", "ods", _table_ods), ("Folien", "odp", _slides_odp),
                 ("Kosten", "docx", _table_docx)]


def office_templates(work, count):
    """`count` office templates, the same each time: letters (DOCX, ODT), tables (ODS, and
    DOCX with a table) and slides (ODP), in turn."""
    def make(folder):
        os.makedirs(folder)
        rnd = random.Random(28)
        for i in range(count):
            name, extension, write = _OFFICE_KINDS[i % len(_OFFICE_KINDS)]
            write(os.path.join(folder, "%s%03d.%s" % (name, i, extension)), rnd)
    return _once(os.path.join(work, "office-templates-%d" % count), make)


def office_variants(work):
    """Two versions of one letter (DOCX), the same each time, for a template that changes
    between two runs: a folder holding `a/Brief000.docx` and `b/Brief000.docx`."""
    def make(folder):
        for variant, seed in (("a", 1), ("b", 2)):
            os.makedirs(os.path.join(folder, variant))
            _letter_docx(os.path.join(folder, variant, "Brief000.docx"), random.Random(seed))
    return _once(os.path.join(work, "office-variants"), make)


if __name__ == "__main__":
    if len(sys.argv) == 4 and sys.argv[1] == "preview":
        preview_inputs(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 4 and sys.argv[1] == "office":
        print(office_templates(sys.argv[2], int(sys.argv[3])))
    else:
        sys.exit(__doc__)
