#!/usr/bin/python3
"""End to end under Xvfb: list items in the tips as the writers made them. pandoc's last item
(which ends the document with its paragraph mark) puts its text where the other items do, and
LibreOffice's Wingdings bullets written without their font show the same pixels as the same
file with those bullets written as the Unicode characters they draw."""
import os
import sys
import tempfile

from session import SOURCE, Session, write_medium

DATA = os.path.join(SOURCE, "tests", "data", "rtf")
# The text area of the tips view.
AREA = (26, 106, 436, 574)
DARK = 3 * 160


def dark(session, shot, x, y):
    return sum(session.pixel(shot, x, y)) < DARK


def lines(session, shot):
    """(top, bottom) of each line of text in the tips view, from top to bottom."""
    left, top, right, bottom = AREA
    bands, start = [], None
    for y in range(top, bottom + 1):
        inked = y < bottom and any(dark(session, shot, x, y) for x in range(left, right))
        if inked and start is None:
            start = y
        elif not inked and start is not None:
            bands.append((start, y))
            start = None
    return bands


def runs(session, shot, band):
    """(left, right) of each run of inked columns in a line; gaps under 4 pixels join runs."""
    left, _, right, _ = AREA
    columns = [x for x in range(left, right)
               if any(dark(session, shot, x, y) for y in range(*band))]
    found = []
    for x in columns:
        if found and x - found[-1][1] < 4:
            found[-1][1] = x + 1
        else:
            found.append([x, x + 1])
    return found


def tips_shown(start, tips, what):
    """The tips view's pixels once the file `tips` is shown and at rest."""
    medium = tempfile.mkdtemp(prefix="start-e2e-tips-lists-")
    write_medium(medium, b"Vorlagen\r\n", tips=tips)
    session = Session(start, medium)
    try:
        session.click(690, 124)  # Hinweise
        seen = [None]

        def settled(shot):
            area = session.crop(shot, AREA).tobytes()
            again, seen[0] = area == seen[0], area
            return again and len(lines(session, shot)) >= 3

        shot = session.wait_screen(settled, what)
        return session, shot
    except BaseException:
        session.close()
        raise


def pandoc_last_item(start):
    with open(os.path.join(DATA, "pandoc_liste.rtf"), "rb") as f:
        session, shot = tips_shown(start, f.read(), "pandoc's list shown")
    try:
        bands = lines(session, shot)
        assert len(bands) == 4, f"a paragraph and three items expected, seen lines {bands}"
        items = [runs(session, shot, band) for band in bands[1:]]
        texts = [item[1][0] for item in items]
        bullets = [item[0][0] for item in items]
        # Letters differ in their side bearings by a pixel or two; a lost stop moves 24 px.
        assert len(set(bullets)) == 1 and max(texts) - min(texts) <= 3, \
            f"every item's text where the others' is expected, seen {texts} after {bullets}"
        assert texts[0] - bullets[0] < 30, f"the text {texts[0] - bullets[0]} px after its bullet"
    finally:
        session.close()


def wingdings_bullets(start):
    with open(os.path.join(DATA, "writers", "lebenslauf_libreoffice.rtf"), "rb") as f:
        written = f.read()
    assert b"\\u61607" in written and b"\\u61656" in written
    meant = written.replace(b"\\u61607", b"\\u9642").replace(b"\\u61656", b"\\u10146")
    shown = []
    for tips, what in ((written, "the bullets as LibreOffice wrote them"),
                       (meant, "the bullets written as Unicode")):
        session, shot = tips_shown(start, tips, what)
        try:
            shown.append(session.crop(shot, AREA).tobytes())
        finally:
            session.close()
    assert shown[0] == shown[1], "the Wingdings bullets differ from the characters they draw"


def main():
    pandoc_last_item(sys.argv[1])
    wingdings_bullets(sys.argv[1])
    print("2 passed, 0 failed")


if __name__ == "__main__":
    main()
