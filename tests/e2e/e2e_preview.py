#!/usr/bin/python3
"""End to end under Xvfb: the arrow keys move through the catalogue and the preview follows.

The real `start` runs in a medium folder with its own frames, a magenta quer.bmp and a cyan
hoch.bmp, and a catalogue that names previews of the demo medium in "shots" beside the program
(a landscape, a portrait and a grey one). After every key the screenshot must show the right
frame at its place, the preview drawn into its top-left corner, and no other frame. Holding
the key over a long catalogue moves the selection and leaves nothing queued once it is up.
"""
import os
import shutil
import sys
import tempfile
import time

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
        f.write(b"".join(b" Vorlage %d [%s]\r\n" % (i, TEMPLATES[i % 3]) for i in range(400)))
    with open(os.path.join(medium, "tips.rtf"), "wb") as f:
        f.write(b"Tipps")
    with open(os.path.join(medium, "start.inf"), "wb") as f:
        f.write(b"Title=E2E Vorschau\r\n")
    for name in TEMPLATES:
        open(os.path.join(medium, name.decode()), "wb").close()
    Image.new("RGB", (320, 230), MAGENTA).save(os.path.join(medium, "quer.bmp"))
    Image.new("RGB", (230, 320), CYAN).save(os.path.join(medium, "hoch.bmp"))

    session = Session(START, medium, title="E2E Vorschau")
    try:
        origin = (X0, Y0)
        session.click(60, 108)  # the heading "Vorlagen", the tree's first row
        shot = session.screenshot("heading.png")
        assert count(shot, origin, (0, 0, 800, 600), MAGENTA) == 0, "preview for a heading"

        session.key("Down")  # Abo: landscape
        check_frame(session.screenshot("abo.png"), origin, LANDSCAPE, MAGENTA, CYAN)

        session.key("Down")  # Angebot: portrait
        check_frame(session.screenshot("angebot.png"), origin, PORTRAIT, CYAN, MAGENTA)

        session.key("Down")  # Kassenbuch: grey, landscape
        shot = session.screenshot("kasse.png")
        check_frame(shot, origin, LANDSCAPE, MAGENTA, CYAN)
        left, top = LANDSCAPE[:2]
        crop = shot.crop((X0 + left, Y0 + top, X0 + left + 300, Y0 + top + 210))
        assert all(r == g == b for r, g, b in crop.getdata()), "grey preview not grey"

        session.key("Down")  # Unterpunkte: a heading hides the preview
        shot = session.screenshot("unterpunkte.png")
        assert count(shot, origin, (0, 0, 800, 600), MAGENTA) == 0, "preview still shown"
        assert count(shot, origin, (0, 0, 800, 600), CYAN) == 0, "preview still shown"

        session.key("Up")  # back to the grey one
        check_frame(session.screenshot("back.png"), origin, LANDSCAPE, MAGENTA, CYAN)

        # Held down over the long catalogue below: the key repeats, the selection runs with
        # it, and once the key is up nothing is left queued: the window stands still at once.
        session.key("Down")
        before = session.screenshot("before.png")
        session.xdotool("keydown", "Down")
        time.sleep(3)
        session.xdotool("keyup", "Down")
        time.sleep(0.3)
        released = session.screenshot("released.png")
        time.sleep(1.0)
        still = session.screenshot("still.png")
        window = (X0, Y0, X0 + 800, Y0 + 600)
        # The tree shows some 30 rows: only a run of repeats scrolls its first row away.
        top_rows = (X0 + 20, Y0 + 101, X0 + 460, Y0 + 111)
        assert before.crop(top_rows) != released.crop(top_rows), "the key did not repeat"
        assert released.crop(window) == still.crop(window), "still moving after the key was up"
        print("1 passed, 0 failed")
    finally:
        session.close()
        shutil.rmtree(medium, ignore_errors=True)


if __name__ == "__main__":
    main()
