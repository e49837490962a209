#!/usr/bin/python3
"""End to end under Xvfb: the keyboard at start. Nothing is selected and no preview shows; the
first Down, or Home, selects the first entry and shows its preview. After a start-up error box
the keyboard is in the catalogue (no start.inf, no tips.rtf), or in the tips where start-up
stopped before hiding them (no tree.dat), never on a painted button."""
import os
import shutil
import sys
import tempfile

from PIL import Image

from session import SOURCE, Session, write_medium

START = sys.argv[1]
MAGENTA = (255, 0, 255)
LANDSCAPE = (480, 280, 320, 230)  # the landscape frame in the window
BEENDEN = (640, 188)
# The first entry is a template with a preview (the demo's Abo.png), the next one a heading.
TREE = b"\xdcbersicht [Abo.csv]\r\nVerein\r\n Mitglieder [Mitglieder.csv]\r\n"


def make_medium(tree=TREE, tips=b"Tipps", options=b"Title=E2E Tasten\r\n"):
    medium = tempfile.mkdtemp(prefix="start-e2e-start-keys-")
    write_medium(medium, tree or b"", tips or b"", options or b"")
    for name, data in (("tree.dat", tree), ("tips.rtf", tips), ("start.inf", options)):
        if data is None:
            os.remove(os.path.join(medium, name))
    for name in ("Abo.csv", "Mitglieder.csv"):
        with open(os.path.join(medium, name), "w") as f:
            f.write(name + "\n")
    Image.new("RGB", (320, 230), MAGENTA).save(os.path.join(medium, "quer.bmp"))
    Image.new("RGB", (230, 320), (0, 255, 255)).save(os.path.join(medium, "hoch.bmp"))
    return medium


def preview(session, shot):
    """The landscape preview drawn: the frame's magenta edge shows, its inside is covered."""
    left, top, width, _ = LANDSCAPE
    return session.pixel(shot, left + width - 5, top + 5) == MAGENTA and not any(
        p == MAGENTA for p in session.crop(shot, (left, top, left + 300, top + 210)).getdata())


def no_preview(session, shot):
    left, top, width, _ = LANDSCAPE
    return all(session.pixel(shot, left + width - 5, y) != MAGENTA for y in range(top, top + 20))


def ring_on_beenden(session, shot):
    """The focus ring on Beenden: its edge differs from the painted background."""
    painted = Image.open(os.path.join(SOURCE, "assets", "background.png")).convert("RGB")
    left, top = BEENDEN
    return sum(1 for x in range(left + 2, left + 107) for y in (top + 2, top + 3, top + 29)
               if session.pixel(shot, x, y) != painted.getpixel((x, y))) > 150


def after_error_box(medium):
    """Starts the program on `medium`, closes its error box with Return and returns the session
    with the start window found."""
    session = Session(START, medium, title=None)
    try:
        box = session.wait(session.shown_windows, "the error box")[0]
        session.answer_box(box)
        session.window = session.wait(
            lambda: [w for w in session.shown_windows()
                     if (session.geometry(w) or (0, 0, 0, 0))[2] == 800],
            "the start window after the box")[0]
        session.wait_screen(session.background_shown, "the window painted")
        return session
    except BaseException:
        session.close()
        raise


def first_key_selects_the_first_entry(key):
    medium = make_medium()
    session = Session(START, medium, title="E2E Tasten")
    try:
        assert no_preview(session, session.screenshot()), "a preview before anything was selected"
        session.key(key)
        session.wait_screen(lambda s: preview(session, s), f"{key} selecting the first entry")
    finally:
        session.close()
        shutil.rmtree(medium, ignore_errors=True)


def keyboard_in_the_catalogue_after_the_box(missing):
    medium = make_medium(**{missing: None})
    session = after_error_box(medium)
    try:
        session.key("Down")
        session.wait_screen(lambda s: preview(session, s),
                            f"Down in the catalogue after the box for the missing {missing}")
    finally:
        session.close()
        shutil.rmtree(medium, ignore_errors=True)


def keyboard_in_the_tips_after_the_box():
    medium = make_medium(tree=None)
    session = after_error_box(medium)
    try:
        # From the tips, the first control back is the last painted button.
        session.key("shift+Tab")
        session.wait_screen(lambda s: ring_on_beenden(session, s),
                            "Shift+Tab from the tips to Beenden")
    finally:
        session.close()
        shutil.rmtree(medium, ignore_errors=True)


def main():
    programs = os.path.dirname(os.path.abspath(START))
    assert os.path.isfile(os.path.join(programs, "shots", "Abo.png")), "build demo_medium"
    first_key_selects_the_first_entry("Down")
    first_key_selects_the_first_entry("Home")
    keyboard_in_the_catalogue_after_the_box("options")
    keyboard_in_the_catalogue_after_the_box("tips")
    keyboard_in_the_tips_after_the_box()
    print("5 passed, 0 failed")


if __name__ == "__main__":
    main()
