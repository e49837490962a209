#!/usr/bin/python3
"""End to end under Xvfb at device pixel ratio 2 (QT_SCALE_FACTOR=2): a preview with the pixels
for it is drawn at device resolution, so stripes one device pixel wide stay sharp on the screen;
a preview without them still covers its copy rectangle; the frames stay at their logical places.

The program and its library are copied into a medium of their own, with "shots" beside them:
the previews are made by ImageMagick, 1-pixel red and blue stripes, 600 x 420 and 420 x 600, and
a 300 x 210 picture of 1-pixel stripes as a medium made for ratio 1 has them."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image

from session import DOUBLE_CLICK_SECONDS, Session

RATIO = 2
MAGENTA, CYAN = (255, 0, 255), (0, 255, 255)
RED, BLUE = (192, 0, 0), (0, 0, 192)
LANDSCAPE = (480, 280, 320, 230)  # the frame's left, top, width, height in logical pixels
PORTRAIT = (570, 280, 230, 320)


def stripes(path, size, vertical):
    """1-pixel stripes, red first, across the width (vertical) or down the height."""
    tile = ("+append" if vertical else "-append")
    subprocess.run(["convert", "-size", "1x1", "xc:#c00000", "xc:#0000c0", tile,
                    "-write", "mpr:tile", "+delete", "-size", "%dx%d" % size, "tile:mpr:tile",
                    path], check=True)


def write_medium(folder):
    built = os.path.dirname(os.path.abspath(sys.argv[1]))
    for name in ("start", "libfrom.so.1"):
        shutil.copy2(os.path.join(built, name), folder)
    shots = os.path.join(folder, "shots")
    os.makedirs(shots)
    stripes(os.path.join(shots, "Fein.png"), (600, 420), vertical=True)
    stripes(os.path.join(shots, "Hoch.png"), (420, 600), vertical=False)
    stripes(os.path.join(shots, "Klein.png"), (300, 210), vertical=True)
    with open(os.path.join(folder, "tree.dat"), "wb") as f:
        f.write(b"Vorlagen\r\n Fein [Fein.csv]\r\n Hoch [Hoch.csv]\r\n Klein [Klein.csv]\r\n")
    with open(os.path.join(folder, "tips.rtf"), "wb") as f:
        f.write(b"Tipps")
    with open(os.path.join(folder, "start.inf"), "wb") as f:
        f.write(b"Title=E2E Vorschau scharf\r\n")
    for name in ("Fein.csv", "Hoch.csv", "Klein.csv"):
        open(os.path.join(folder, name), "wb").close()
    Image.new("RGB", (320, 230), MAGENTA).save(os.path.join(folder, "quer.bmp"))
    Image.new("RGB", (230, 320), CYAN).save(os.path.join(folder, "hoch.bmp"))


class Window:
    """The window's device pixels in a screenshot, addressed in logical pixels + device offset."""

    def __init__(self, shot, origin):
        self.shot, self.origin = shot, origin

    def at(self, lx, ly, dx=0, dy=0):
        x0, y0 = self.origin
        return self.shot.getpixel((x0 + lx * RATIO + dx, y0 + ly * RATIO + dy))

    def frame_shown(self, frame, colour):
        """The frame shows right of and below its copy rectangle, and not inside it."""
        left, top, width, height = frame
        copied_w, copied_h = (300, 210) if width > height else (210, 300)
        return (self.at(left + width - 3, top + 3) == colour and
                self.at(left + 3, top + height - 3) == colour and
                self.at(left + copied_w - 1, top + copied_h - 1, 1, 1) != colour and
                self.at(left, top) != colour)


def sharp_stripes(window, frame, vertical, span):
    """Along `span` device pixels from the frame's corner, the colours alternate pixel by
    pixel, red first: a preview drawn at 1x and scaled up shows pairs, a smeared one mixtures."""
    left, top = frame[:2]
    for line in (5, 101, 205):
        seen = [window.at(left, top, d, line) if vertical else window.at(left, top, line, d)
                for d in range(span)]
        expected = [RED if d % 2 == 0 else BLUE for d in range(span)]
        if seen != expected:
            return False
    return True


def main():
    medium = tempfile.mkdtemp(prefix="start-e2e-preview-scale-")
    write_medium(medium)
    os.environ["QT_SCALE_FACTOR"] = str(RATIO)
    session = Session(os.path.join(medium, "start"), medium, title="E2E Vorschau scharf",
                      screen=(1024 * RATIO, 768 * RATIO), centred=False)
    try:
        x, y, width, height = session.geometry(session.window)
        assert (width, height) == (800 * RATIO, 600 * RATIO), f"window is {width} x {height}"

        def showing(frame, colour, other, check):
            def shown(shot):
                window = Window(shot, (x, y))
                other_frame = PORTRAIT if frame is LANDSCAPE else LANDSCAPE
                return (window.frame_shown(frame, colour) and
                        window.at(other_frame[0] + other_frame[2] - 3,
                                  other_frame[1] + other_frame[3] - 3) != other and
                        check(window))
            return shown

        def choose(row):
            """Clicks the catalogue's row below the heading, in device pixels, far enough in
            time from the click before that the two are no double-click."""
            time.sleep(DOUBLE_CLICK_SECONDS)
            session.xdotool("mousemove", str(x + 100 * RATIO),
                            str(y + (101 + 13 * row + 6) * RATIO),
                            "click", "1")

        choose(1)  # Fein
        session.wait_screen(showing(LANDSCAPE, MAGENTA, CYAN,
                                    lambda w: sharp_stripes(w, LANDSCAPE, True, 600)),
                            "Fein's stripes sharp at device resolution in the landscape frame")
        choose(2)  # Hoch
        session.wait_screen(showing(PORTRAIT, CYAN, MAGENTA,
                                    lambda w: sharp_stripes(w, PORTRAIT, False, 600)),
                            "Hoch's stripes sharp at device resolution in the portrait frame")

        # 300 x 210 pixels have no device pixel each: the picture is enlarged to cover the
        # copy rectangle as it did at ratio 1, and its stripes are no longer one pixel wide.
        def covers(window):
            left, top = LANDSCAPE[:2]
            corners = [window.at(left, top), window.at(left + 299, top + 209, 1, 1)]
            return MAGENTA not in corners and not sharp_stripes(window, LANDSCAPE, True, 600)
        choose(3)  # Klein
        session.wait_screen(showing(LANDSCAPE, MAGENTA, CYAN, covers),
                            "Klein enlarged over the whole copy rectangle")
        print("1 passed, 0 failed")
    finally:
        session.close()
        del os.environ["QT_SCALE_FACTOR"]
        shutil.rmtree(medium, ignore_errors=True)


if __name__ == "__main__":
    main()
