#!/usr/bin/python3
"""End to end under Xvfb: the arrow keys move through the catalogue and the preview follows.

The real `start` runs in a medium folder with its own frames, a magenta quer.bmp and a cyan
hoch.bmp, and a catalogue that names previews of the demo medium in "shots" beside the program
(a landscape, a portrait and a grey one). After every key the screenshot must show the right
frame at its place, the preview drawn into its top-left corner, and no other frame. Holding
the key over a long catalogue runs the selection to its last entry.
"""
import os
import shutil
import sys
import tempfile

from PIL import Image

from session import X0, Y0, Session

START = sys.argv[1]
MAGENTA, CYAN = (255, 0, 255), (0, 255, 255)
LANDSCAPE = (480, 280, 320, 230)  # left, top, width, height of the frame in the window
PORTRAIT = (570, 280, 230, 320)
TEMPLATES = (b"Abo.csv", b"Angebot.htm", b"Kassenpr.txt")


def pixel(shot, origin, x, y):
    x0, y0 = origin
    return shot.getpixel((x0 + x, y0 + y))


def count(shot, origin, box, colour):
    x0, y0 = origin
    left, top, width, height = box
    crop = shot.crop((x0 + left, y0 + top, x0 + left + width, y0 + top + height))
    return sum(1 for p in crop.getdata() if p == colour)


def check_frame(shot, origin, frame, colour, other):
    left, top, width, height = frame
    # The frame shows right of and below the 300 x 210 (or 210 x 300) copied rectangle...
    copied_w, copied_h = (300, 210) if width > height else (210, 300)
    assert pixel(shot, origin, left + width - 5, top + 5) == colour, "frame's right edge"
    assert pixel(shot, origin, left + 5, top + height - 5) == colour, "frame's bottom edge"
    # ...and the preview covers the copied rectangle.
    assert count(shot, origin, (left, top, copied_w, copied_h), colour) == 0, "preview missing"
    assert count(shot, origin, (0, 0, 800, 600), other) == 0, "the other frame is shown"


def main():
    programs = os.path.dirname(os.path.abspath(START))
    for name in ("Abo.png", "Angebot.png", "Kassenpr.png"):
        assert os.path.isfile(os.path.join(programs, "shots", name)), "build demo_medium"
    medium = tempfile.mkdtemp(prefix="start-e2e-preview-")
    with open(os.path.join(medium, "tree.dat"), "wb") as f:
        f.write(b"Vorlagen\r\n Abo [Abo.csv]\r\n Angebot [Angebot.htm]\r\n"
                b" Kassenbuch [Kassenpr.txt]\r\n Unterpunkte\r\n")
        f.write(b"".join(b" Vorlage %d [%s]\r\n" % (i, TEMPLATES[i % 3]) for i in range(80)))
        f.write(b" Ende\r\n")
    with open(os.path.join(medium, "tips.rtf"), "wb") as f:
        f.write(b"Tipps")
    with open(os.path.join(medium, "start.inf"), "wb") as f:
        f.write(b"Title=E2E Vorschau\r\n")
    for name in TEMPLATES:
        open(os.path.join(medium, name.decode()), "wb").close()
    Image.new("RGB", (320, 230), MAGENTA).save(os.path.join(medium, "quer.bmp"))
    Image.new("RGB", (230, 320), CYAN).save(os.path.join(medium, "hoch.bmp"))

    session = Session(START, medium, title="E2E Vorschau")
    origin = (X0, Y0)

    def shows(frame, colour, other):
        def check(shot):
            try:
                check_frame(shot, origin, frame, colour, other)
                return True
            except AssertionError:
                return False
        return check

    def no_preview(shot):
        return count(shot, origin, (0, 0, 800, 600), MAGENTA) == 0 and \
            count(shot, origin, (0, 0, 800, 600), CYAN) == 0

    try:
        # Real clicks on Abo, Angebot and Abo again: each shows the preview of the entry
        # clicked, never the one selected before it.
        for row, frame, colour, other, what in ((1, LANDSCAPE, MAGENTA, CYAN, "Abo"),
                                                (2, PORTRAIT, CYAN, MAGENTA, "Angebot"),
                                                (1, LANDSCAPE, MAGENTA, CYAN, "Abo again")):
            session.click(100, 101 + 13 * row + 6)
            session.wait_screen(shows(frame, colour, other), f"the preview of {what}")
        session.key("Up")  # the heading "Vorlagen": no preview
        session.wait_screen(no_preview, "no preview for the heading")

        session.key("Down")  # Abo: landscape
        session.wait_screen(shows(LANDSCAPE, MAGENTA, CYAN), "Abo's landscape preview")
        session.key("Down")  # Angebot: portrait
        session.wait_screen(shows(PORTRAIT, CYAN, MAGENTA), "Angebot's portrait preview")

        session.key("Down")  # Kassenbuch: grey, landscape
        left, top = LANDSCAPE[:2]

        def grey(shot):
            crop = shot.crop((X0 + left, Y0 + top, X0 + left + 300, Y0 + top + 210))
            return shows(LANDSCAPE, MAGENTA, CYAN)(shot) and \
                all(r == g == b for r, g, b in crop.getdata())
        session.wait_screen(grey, "Kassenbuch's grey landscape preview")

        session.key("Down")  # Unterpunkte: a heading hides the preview
        session.wait_screen(no_preview, "the preview hidden for a heading")
        session.key("Up")  # back to the grey one
        session.wait_screen(grey, "the grey preview again")

        # Held down, the key repeats and the selection runs with it to the end of the long
        # catalogue below, the heading "Ende", whose row is then the highlighted bottom row.
        session.key("Down")
        session.xdotool("keydown", "Down")
        try:
            session.wait_screen(lambda shot: no_preview(shot) and ende_selected(shot),
                                "the held key to run the selection to the last entry")
        finally:
            session.xdotool("keyup", "Down")
        print("1 passed, 0 failed")
    finally:
        session.close()
        shutil.rmtree(medium, ignore_errors=True)


def ende_selected(shot):
    """The highlight (a saturated blue) lies on the tree's bottom visible row."""
    rows = [y for y in range(101, 581)
            if sum(1 for x in range(30, 200)
                   if (lambda p: p[2] > 120 and p[0] < 100)(shot.getpixel((X0 + x, Y0 + y))))
            > 20]
    return bool(rows) and max(rows) > 101 + 480 - 40


if __name__ == "__main__":
    main()
