#!/usr/bin/python3
"""End to end under Xvfb: what the window and its boxes look like on the screen.

Tabs in the title go to stops every eight average character widths, an ampersand underlines
the next character, a medium without a title names the window and its error box with the empty
text, boxes are centred on the screen, and on a screen smaller than the window the window sits
in its top-left corner.
"""
import os
import struct
import subprocess
import sys
import tempfile

from session import Session, write_medium

START = sys.argv[1]
TITLE_BOX = (204, 40, 565, 73)  # the title label in window coordinates
TREE = b"Vorlagen\r\n Kosten [Kosten.startnone]\r\n"


def white_runs(session, shot):
    """Column runs (first, last) of white title pixels, and the bottom row of each run."""
    crop = session.crop(shot, TITLE_BOX)
    columns = []
    for x in range(crop.width):
        rows = [y for y in range(crop.height) if min(crop.getpixel((x, y))) > 200]
        columns.append(max(rows) if rows else None)
    runs = []
    for x, bottom in enumerate(columns):
        if bottom is None:
            continue
        if runs and runs[-1][1] == x - 1:
            runs[-1] = (runs[-1][0], x, max(runs[-1][2], bottom))
        else:
            runs.append((x, x, bottom))
    return runs


def average_char_width(pattern, pixels):
    """The average character width, in whole pixels, that the font `pattern` (as fc-match
    takes it) declares for the size `pixels` in its OS/2 table."""
    path = subprocess.run(["fc-match", "-f", "%{file}", pattern], capture_output=True, text=True,
                          check=True).stdout
    with open(path, "rb") as f:
        font = f.read()
    tables = {font[12 + 16 * i:16 + 16 * i]: struct.unpack_from(">I", font, 20 + 16 * i)[0]
              for i in range(struct.unpack_from(">H", font, 4)[0])}
    units_per_em = struct.unpack_from(">H", font, tables[b"head"] + 18)[0]
    average = struct.unpack_from(">h", font, tables[b"OS/2"] + 2)[0]
    return int(average * pixels / units_per_em + 0.5)


def medium_with(options, tree=TREE):
    medium = tempfile.mkdtemp(prefix="start-e2e-window-")
    write_medium(medium, tree, options=options)
    open(os.path.join(medium, "Kosten.startnone"), "wb").close()
    return medium


def assert_centred(session, window, what):
    x, y, width, height = session.geometry(window)
    screen_w, screen_h = session.screen
    assert abs(x - (screen_w - width) // 2) <= 1 and abs(y - (screen_h - height) // 2) <= 1, \
        f"{what} at {x},{y} with {width} x {height} is not centred"


def title_with_tabs_and_ampersand():
    session = Session(START, medium_with(b"Title=A\tB\t&C\r\n"), title="A\tB\t&C")
    try:
        runs = white_runs(session, session.screenshot())
        assert len(runs) == 3, f"expected three letters apart, got runs {runs}"
        (a, _, _), (b, _, _), (c, c_last, c_bottom) = runs
        # Each letter starts a tab stop after the one before: steps of eight average character
        # widths of the title's font (but for the letters' own side bearings, which a seventh
        # or ninth width would far exceed), and the whole line centred in the label.
        stop = 8 * average_char_width("Liberation Sans:bold", 27)
        assert all(abs(step - stop) <= 3 for step in (b - a, c - b)), \
            f"tab stops at {a}, {b}, {c}, not {stop} pixels apart"
        assert abs((a + c_last) / 2 - (TITLE_BOX[2] - TITLE_BOX[0]) / 2) <= 3, "not centred"
        # The underline of C reaches below the bottom of A and B.
        assert c_bottom > max(runs[0][2], runs[1][2]), "C not underlined"
        # A Warnung box for a type without application, centred on the screen.
        session.click(80, 101 + 13 + 6, repeat=2)
        box = session.wait(session.shown_windows, "the Warnung box")[0]
        session.wait(lambda: session.names(box)[1] == "Warnung", "the box named Warnung")
        assert_centred(session, box, "the Warnung box")
    finally:
        session.close()


def untitled_names_and_error_box():
    # No Title= line and an empty catalogue: the error box comes before the window.
    session = Session(START, medium_with(b"fullexpand\r\n", tree=b""), title=None)
    try:
        box = session.wait(session.shown_windows, "the error box")[0]
        session.wait(lambda: session.names(box) == ("", ""),
                     f"the error box named with the empty text, not {session.names(box)}")
        assert_centred(session, box, "the error box")
        session.answer_box(box)
        session.window = session.wait(
            lambda: [w for w in session.shown_windows()
                     if (session.geometry(w) or (0, 0, 0, 0))[2] == 800],
            "the start window after the box")[0]
        assert session.names(session.window) == ("", ""), session.names(session.window)
    finally:
        session.close()


def small_screen_places_the_window_top_left():
    session = Session(START, medium_with(b"Title=Klein\r\n"), title="Klein", screen=(640, 480))
    try:
        assert session.geometry(session.window)[:2] == (0, 0), session.geometry(session.window)
        session.wait_screen(session.background_shown, "the top-left of the window painted")
    finally:
        session.close()


def main():
    title_with_tabs_and_ampersand()
    untitled_names_and_error_box()
    small_screen_places_the_window_top_left()
    print("3 passed, 0 failed")


if __name__ == "__main__":
    main()
