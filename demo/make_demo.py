#!/usr/bin/python3
"""Writes the demo medium: demo/medium/ as it would lie on a medium, beside the program.

    /usr/bin/python3 demo/make_demo.py

Everything in demo/medium/ and demo/archive/ is made here and replaced on each run:

  tree.dat       the catalogue: cp1252, CR LF, one tab per level, three levels
  tips.rtf       the tips text, RTF in code page 1252 as a Windows word processor saves it
  start.inf      the title; no Path= line, so templates lie beside the program
  <templates>    the templates that lie as plain files (.csv .txt .htm .rtf .svg .ods .odt)
  vorlagen.dat   a ZIP archive, made with the zip tool from demo/archive/, holding the
                 templates that are not plain files (one of them in a subfolder)
  shots/         one PNG preview per template
  quer.bmp       landscape preview frame, 24-bit BMP
  hoch.bmp       portrait preview frame, 24-bit BMP

The catalogue, the texts and where each template lies are in demo_content.py; the file
formats in demo_writers.py; the pictures in demo_previews.py. The frames are cut from
assets/background.png at their places in the window, so run assets/paint_assets.py first
when the background changes. Needs python3-pil, fonts-liberation and zip.
"""

import calendar
import os
import shutil
import subprocess
import sys

from PIL import Image

from demo_content import ARCHIVE, CATALOGUE, DOCS, FILE, GREY, LAND, MISSING
from demo_previews import paint_frame, paint_preview
from demo_writers import ZIP_TIME, crlf, rtf_text, template_bytes

HERE = os.path.dirname(os.path.abspath(__file__))
MEDIUM = os.path.join(HERE, "medium")
ARCHIVE_DIR = os.path.join(HERE, "archive")
BACKGROUND = os.path.join(HERE, "..", "assets", "background.png")

TITLE = "Mustervorlagen 2025"
# Where the window shows each frame, and the size of the paper the preview is copied onto.
FRAMES = [("quer.bmp", (480, 280), (320, 230), (300, 210)),
          ("hoch.bmp", (570, 280), (230, 320), (210, 300))]


def host_path(root, name):
    return os.path.join(root, *name.split("\\"))


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def entries():
    for _, groups in CATALOGUE:
        for _, items in groups:
            yield from items


def write_tree():
    lines = []
    for heading, groups in CATALOGUE:
        lines.append(heading)
        for group, items in groups:
            lines.append("\t" + group)
            lines += ["\t\t" + e.text for e in items]
    write(os.path.join(MEDIUM, "tree.dat"), crlf(lines).encode("cp1252"))


TIPS = [
    ("h", "Tipps zur Vorlagensammlung"),
    ("p", "Willkommen! Diese Sammlung enthält über dreißig Mustervorlagen für Haushalt, "
          "Finanzen, Verein und Korrespondenz. Alle Vorlagen können Sie frei ändern, "
          "ausdrucken und für Ihre eigenen Zwecke weiterverwenden."),
    ("b", "So finden Sie eine Vorlage"),
    ("p", "Die Übersicht links ist nach Themen geordnet. Ein Klick auf das Pluszeichen "
          "öffnet ein Thema. Sobald Sie eine Vorlage auswählen, erscheint rechts unten eine "
          "kleine Vorschau. Mit den Pfeiltasten blättern Sie bequem durch die Liste."),
    ("b", "So öffnen Sie eine Vorlage"),
    ("p", "Doppelklicken Sie auf den Eintrag oder klicken Sie auf die Schaltfläche "
          "»Vorlage öffnen«. Die Vorlage wird mit dem Programm geöffnet, das auf Ihrem "
          "Rechner für diesen Dateityp eingestellt ist:"),
    ("li", "Tabellen (.ods, .csv) mit Ihrer Tabellenkalkulation,"),
    ("li", "Briefe und Formulare (.odt, .rtf) mit Ihrer Textverarbeitung,"),
    ("li", "Listen (.htm) mit Ihrem Webbrowser, Textdateien (.txt) mit dem Editor,"),
    ("li", "Pläne und Karten (.svg) mit einem Grafik- oder Bildprogramm."),
    ("p", "Ist für einen Dateityp kein Programm eingerichtet, erhalten Sie einen Hinweis. "
          "Installieren Sie dann ein passendes Programm und versuchen Sie es erneut."),
    ("b", "Vorlagen aus dem Archiv"),
    ("p", "Einige Vorlagen liegen platzsparend im Vorlagenarchiv. Beim Öffnen werden sie "
          "in den Ordner \u201eprogramme/mustervorlagen\u201c in Ihrem persönlichen Ordner "
          "kopiert und von dort geöffnet. Ein kurzer Signalton bei der Auswahl zeigt an, dass "
          "eine Vorlage nicht direkt auf dem Datenträger liegt."),
    ("p", "Wichtig: Speichern Sie Ihre Änderungen unter einem neuen Namen. Die Kopie im "
          "Ordner \u201emustervorlagen\u201c wird beim nächsten Öffnen der Vorlage durch das "
          "Original ersetzt."),
    ("p", "Zurück zur Übersicht gelangen Sie mit der Schaltfläche »Übersicht«. Viel Freude "
          "mit den Vorlagen!"),
]


def tips_rtf():
    out = ["{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1031"
           "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fnil\\fcharset2 Symbol;}}\r\n"
           "{\\colortbl ;\\red29\\green60\\blue94;}\r\n"
           "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"]
    for i, (kind, text) in enumerate(TIPS):
        body = rtf_text(text)
        last_item = kind == "li" and (i + 1 == len(TIPS) or TIPS[i + 1][0] != "li")
        if kind == "h":
            out.append(f"\\pard\\sa200\\sl276\\slmult1\\cf1\\b\\f0\\fs28\\lang1031 "
                       f"{body}\\cf0\\b0\\fs20\\par\r\n")
        elif kind == "b":
            out.append(f"\\pard\\sa60\\sl276\\slmult1\\b {body}\\b0\\par\r\n")
        elif kind == "li":
            out.append("\\pard{\\pntext\\f1\\'b7\\tab}"
                       "{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'b7}}"
                       f"\\fi-360\\li720\\sa{200 if last_item else 60}\\sl276\\slmult1 "
                       f"{body}\\par\r\n")
        else:
            out.append(f"\\pard\\sa200\\sl276\\slmult1 {body}\\par\r\n")
    out.append("}\r\n")
    return "".join(out).encode("ascii")


def write_templates():
    archived = []
    for e in entries():
        if e.where == MISSING:
            continue
        root = MEDIUM if e.where == FILE else ARCHIVE_DIR
        path = host_path(root, e.name)
        write(path, template_bytes(e.name, DOCS[e.name]))
        if e.where == ARCHIVE:
            archived.append(os.path.relpath(path, ARCHIVE_DIR))
    return sorted(archived)


def write_archive(members):
    # Fixed times and an explicit, sorted member list keep the archive byte-identical.
    stamp = calendar.timegm(ZIP_TIME + (0, 0, 0))
    for m in members:
        os.utime(os.path.join(ARCHIVE_DIR, m), (stamp, stamp))
    target = os.path.join(MEDIUM, "vorlagen.dat")
    subprocess.run(["zip", "-X", "-D", "-q", "-9", target] + members, cwd=ARCHIVE_DIR, check=True,
                   env=dict(os.environ, TZ="UTC"))


def write_previews():
    for e in entries():
        if e.preview is None:
            continue
        size = LAND if e.preview == GREY else e.preview
        img = paint_preview(DOCS[e.name], size, grey=e.preview == GREY)
        path = host_path(os.path.join(MEDIUM, "shots"), e.name[:-4] + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        img.save(path, optimize=True)


def write_frames():
    background = Image.open(BACKGROUND).convert("RGB") if os.path.exists(BACKGROUND) else None
    for name, (x, y), size, paper in FRAMES:
        under = background.crop((x, y, x + size[0], y + size[1])) if background else None
        paint_frame(size, paper, under).save(os.path.join(MEDIUM, name), "BMP")


def check_tree():
    """Fails loudly if tree.dat breaks the loading rules or names a file twice."""
    with open(os.path.join(MEDIUM, "tree.dat"), "rb") as f:
        raw = f.read()
    lines = raw.split(b"\r\n")
    assert lines[-1] == b"" and b"\n" not in raw.replace(b"\r\n", b"")
    level = -1
    for line in lines[:-1]:
        depth = len(line) - len(line.lstrip(b" \t"))
        assert depth <= level + 1, line
        level = depth
    names = [e.name for e in entries()]
    assert len(names) == len(set(n.lower() for n in names)), "a template is listed twice"
    assert all(len(n) > 4 and n[-4] == "." for n in names), "previews need 3-letter extensions"


def main():
    for folder in (MEDIUM, ARCHIVE_DIR):
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
    os.makedirs(os.path.join(MEDIUM, "shots"))
    write_tree()
    write(os.path.join(MEDIUM, "tips.rtf"), tips_rtf())
    write(os.path.join(MEDIUM, "start.inf"), crlf([f"Title={TITLE}"]).encode("cp1252"))
    write_archive(write_templates())
    write_previews()
    write_frames()
    check_tree()
    print(f"demo medium written to {MEDIUM}", file=sys.stderr)


if __name__ == "__main__":
    main()
