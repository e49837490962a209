#!/usr/bin/python3
"""End to end with real tools: start-make builds a medium from a folder of six kinds of
templates (ODT and DOCX by pandoc, XLSX and PDF by LibreOffice, TXT and SVG by Python) in two
topics; start-check --strict passes; the real `start` under Xvfb shows each entry's preview in
the frame of its page's orientation and opens one template from the medium and one from the
archive. A changed template changes only its own copy and preview; a template LibreOffice
cannot read is named and the rest are made.
"""
import os
import shutil
import subprocess
import sys
import tempfile

from session import Session

START = os.path.abspath(sys.argv[1])
BUILT = os.path.dirname(START)
LANDSCAPE_ONLY = (485, 285, 565, 485)  # inside a landscape preview, left of a portrait frame
PORTRAIT_ONLY = (575, 515, 775, 575)   # inside a portrait preview, below a landscape frame
LANDSCAPE_PREVIEW = (480, 280, 780, 490)
PORTRAIT_PREVIEW = (570, 280, 780, 580)
# Rows of the fully expanded catalogue: natural order of the file names in each topic.
ROWS = [
    ("Briefe", None),
    ("Einladung zum Fest [Einladung.odt]", "portrait"),
    ("Kündigung des Vertrags [Kuendigung.docx]", "portrait"),
    ("Notiz [Notiz.txt]", "portrait"),
    ("Jahresplan [Plan.pdf]", "portrait"),
    ("Tabellen", None),
    ("Grundriss [Grundriss.svg]", "landscape"),
    ("Haushalt [Haushalt.xlsx]", "portrait"),
]


def run(command, cwd=None, check=True):
    done = subprocess.run(command, cwd=cwd, capture_output=True, text=True)
    if check and done.returncode != 0:
        raise AssertionError(f"{command[0]} failed ({done.returncode}):\n{done.stdout}"
                             f"{done.stderr}")
    return done


def make_source(source, scratch):
    briefe = os.path.join(source, "Briefe")
    tabellen = os.path.join(source, "Tabellen")
    os.makedirs(briefe)
    os.makedirs(tabellen)
    with open(os.path.join(scratch, "text.md"), "w") as f:
        f.write("Liebe Gäste,\n\nwir laden ein.\n\n" + "Eine Zeile Text.\n\n" * 20)
    for name, title in (("Einladung.odt", "Einladung zum Fest"),
                        ("Kuendigung.docx", "Kündigung des Vertrags"),
                        ("Plan.odt", "Jahresplan")):
        run(["pandoc", "--metadata", f"title={title}", "text.md", "-o", name], cwd=scratch)
    with open(os.path.join(scratch, "Haushalt.csv"), "w") as f:
        f.write("Posten;Betrag\n" + "".join(f"Posten {i};{i * 10}\n" for i in range(30)))
    office = ["soffice", f"-env:UserInstallation=file://{scratch}/profile", "--headless"]
    run(office + ["--convert-to", "pdf", "--outdir", scratch, "Plan.odt"], cwd=scratch)
    run(office + ["--convert-to", "xlsx", "--outdir", scratch, "Haushalt.csv"], cwd=scratch)
    for name, folder in (("Einladung.odt", briefe), ("Kuendigung.docx", briefe),
                         ("Plan.pdf", briefe), ("Haushalt.xlsx", tabellen)):
        shutil.copy(os.path.join(scratch, name), folder)
    with open(os.path.join(briefe, "Notiz.txt"), "w") as f:
        f.write("Notiz\n\n" + "Erledigen bis Freitag.\n" * 30)
    with open(os.path.join(tabellen, "Grundriss.svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="480" height="240">'
                '<rect width="480" height="240" fill="white"/>'
                '<rect x="20" y="20" width="200" height="120" fill="#3060c0"/>'
                '<circle cx="360" cy="120" r="80" fill="#c03030"/></svg>')


def start_make(source, medium, *options, status=0):
    done = run([os.path.join(BUILT, "start-make"), "-j", "2", *options, source, medium],
               check=False)
    assert done.returncode == status, \
        f"start-make ended with {done.returncode}, not {status}:\n{done.stdout}{done.stderr}"
    return done


def times(medium):
    found = {}
    for folder, _, files in os.walk(medium):
        for name in files:
            path = os.path.join(folder, name)
            found[os.path.relpath(path, medium)] = os.stat(path).st_mtime_ns
    return found


def differing(shot, baseline, session, box):
    a = session.crop(shot, box).getdata()
    b = session.crop(baseline, box).getdata()
    return sum(1 for p, q in zip(a, b) if p != q) / len(a)


def check_previews(session):
    session.key("Down")  # the first row, the heading Briefe: no preview
    baseline = session.wait_screen(lambda shot: True, "the heading selected")
    for row, (text, orientation) in enumerate(ROWS[1:], start=1):
        session.key("Down")
        if orientation is None:
            continue
        shown, other = (LANDSCAPE_ONLY, PORTRAIT_ONLY) if orientation == "landscape" \
            else (PORTRAIT_ONLY, LANDSCAPE_ONLY)
        preview = LANDSCAPE_PREVIEW if orientation == "landscape" else PORTRAIT_PREVIEW

        def framed(shot):
            return differing(shot, baseline, session, shown) > 0.5 and \
                differing(shot, baseline, session, other) == 0 and \
                len(session.crop(shot, preview).getcolors(1 << 20)) > 8
        session.wait_screen(framed, f"the {orientation} preview of {text} (row {row})")


def main():
    scratch = tempfile.mkdtemp(prefix="start-e2e-make-")
    source = os.path.join(scratch, "Vorlagen")
    medium = os.path.join(scratch, "Medium")
    session = None
    try:
        make_source(source, scratch)
        made = start_make(source, medium, "--archive", "*.xlsx", "--fullexpand")
        assert "6 templates" in made.stdout, made.stdout
        with open(os.path.join(medium, "tree.dat"), "rb") as f:
            tree = f.read().decode("cp1252").split("\r\n")
        assert tree[:-1] == [("\t" if kind else "") + text for text, kind in ROWS], tree
        assert not os.path.exists(os.path.join(medium, "Haushalt.xlsx"))
        check = run([os.path.join(BUILT, "start-check"), "--strict", "--program-folder",
                     medium, medium], check=False)
        assert check.returncode == 0, check.stdout + check.stderr

        # A medium as it is handed out: the program beside its files.
        for name in ("start", "libfrom.so.1"):
            shutil.copy2(os.path.join(BUILT, name), medium)
        session = Session(os.path.join(medium, "start"), medium, title="Vorlagen",
                          recorded=("*.odt", "*.xlsx"))
        check_previews(session)
        session.click(100, 101 + 13 * 1 + 6, repeat=2)  # Einladung, a file on the medium
        session.wait(lambda: len(session.opened_documents()) == 1, "the first template opened")
        session.click(100, 101 + 13 * 7 + 6, repeat=2)  # Haushalt, from the archive
        session.wait(lambda: len(session.opened_documents()) == 2, "the second template opened")
        assert session.opened_documents() == [
            os.path.join(medium, "Einladung.odt"),
            os.path.join(session.home, "programme", "mustervorlagen", "Haushalt.xlsx")], \
            session.opened_documents()
        session.exit_with_beenden()
        session.close()
        session = None

        # One template changed: its copy and its preview are written again, nothing else.
        before = times(medium)
        with open(os.path.join(source, "Briefe", "Notiz.txt"), "a") as f:
            f.write("Und noch etwas.\n")
        start_make(source, medium, "--archive", "*.xlsx", "--fullexpand")
        after = times(medium)
        assert after.keys() == before.keys(), (before.keys(), after.keys())
        changed = {path for path in after if after[path] != before[path]}
        assert changed == {"Notiz.txt", os.path.join("shots", "Notiz.png"), ".start-make"}, \
            changed

        # A template LibreOffice cannot read is named; the rest stay made.
        with open(os.path.join(source, "Tabellen", "Defekt.odt"), "wb") as f:
            f.write(b"PK\x03\x04\x14\x00\x00\x00 no archive after all")
        failed = start_make(source, medium, "--archive", "*.xlsx", "--fullexpand", status=1)
        assert "no preview of " + os.path.join(source, "Tabellen", "Defekt.odt") in \
            failed.stderr, failed.stderr
        assert os.path.isfile(os.path.join(medium, "Defekt.odt"))
        assert not os.path.exists(os.path.join(medium, "shots", "Defekt.png"))
        # The window drops a name's last four characters for its preview's: "x.docx" → "x..png".
        for name in ("Einladung.png", "Kuendigung..png", "Notiz.png", "Plan.png", "Grundriss.png",
                     "Haushalt..png"):
            assert os.path.isfile(os.path.join(medium, "shots", name)), name
        print("1 passed, 0 failed")
    finally:
        if session:
            session.close()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
