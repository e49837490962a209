#!/usr/bin/python3
"""End to end under Xvfb: the painted Hinweise and Übersicht buttons switch between the tips
panel and the catalogue tree, a disabled button is passed over by the pointer and by a click,
the catalogue has the keyboard whenever it is shown, and Beenden ends the program."""
import os
import sys
import tempfile

from PIL import Image

from pointer import cursor_shape
from session import SOURCE, Session, dark_pixels, write_medium

# The tips panel's raised edge runs along the bottom of the list area only in the tips view.
PANEL_EDGE = (40, 580, 440, 581)
TREE_TEXT = (20, 101, 200, 160)
HINWEISE, UEBERSICHT = (690, 124), (690, 168)
# The second row ("Haushalt") of the tree, where the highlight shows once it is selected.
SECOND_ROW = (22, 116, 120, 126)
# The top-left corner of the painted button "Vorlage öffnen".
OPEN_BUTTON = (640, 68)


def tips_shown(shot):
    return dark_pixels(shot, PANEL_EDGE, 520) > 300


def catalogue_shown(shot):
    return dark_pixels(shot, PANEL_EDGE, 520) == 0 and dark_pixels(shot, TREE_TEXT) > 30


def highlighted(session, shot, box):
    """Pixels of the selection's highlight (a saturated blue) in window box `box`."""
    return sum(1 for r, g, b in session.crop(shot, box).getdata() if b > 120 and r < 100)


def ring_on(session, shot, corner):
    """Whether the focus ring is drawn on the painted button whose top-left corner is `corner`:
    its edge differs from the painted background's."""
    left, top = corner
    changed = sum(1 for x in range(left + 2, left + 107) for y in (top + 2, top + 3, top + 29,
                                                                   top + 30)
                  if session.pixel(shot, x, y) != session.painted.getpixel((x, y)))
    return changed > 150


def pressed(session, shot, spot):
    """Whether the painted button around `spot` is drawn darker than the background's picture
    of it, as a held button is."""
    x, y = spot
    return sum(session.painted.getpixel((x, y))) - sum(session.pixel(shot, x, y)) > 40


def pointer_at(session, spot, expected_same, reference, what):
    """Moves the pointer to `spot` and waits until its shape is (or is not) `reference`."""
    session.xdotool("mousemove", str(session.x0 + spot[0]), str(session.y0 + spot[1]))
    session.wait(lambda: (cursor_shape(session.display) == reference) == expected_same, what)


def main():
    medium = tempfile.mkdtemp(prefix="start-e2e-")
    write_medium(medium, b"Finanzen\r\n Haushalt\r\n  Abo [Abo.xls]\r\nVerein\r\n",
                 b"Hinweise zum Einsatz der Vorlagen\r\n" * 3)
    session = Session(sys.argv[1], medium)
    session.painted = Image.open(os.path.join(SOURCE, "assets", "background.png")).convert("RGB")
    try:
        catalogue = session.screenshot()
        assert catalogue_shown(catalogue), "catalogue not shown at start"

        # The tree has the keyboard from the start: Down selects the first row, Down again the
        # second.
        session.key("Down", "Down")
        session.wait_screen(lambda s: highlighted(session, s, SECOND_ROW) > 50,
                            "Down to select the second row at start")

        # Held down on the enabled Hinweise, the button shows pressed: the pointer's shape is
        # then surely the program's for an enabled button, the hand.
        session.xdotool("mousemove", str(session.x0 + HINWEISE[0]), str(session.y0 + HINWEISE[1]))
        session.xdotool("mousedown", "1")
        session.wait_screen(lambda s: pressed(session, s, HINWEISE), "Hinweise shown pressed")
        hand = cursor_shape(session.display)
        session.xdotool("mouseup", "1")
        session.wait_screen(tips_shown, "the tips panel")

        # Hinweise is disabled now: coming straight from the hand over the enabled Übersicht,
        # the pointer passes over it to the background and leaves the hand, which it can only
        # do once the program has seen it there. (Which arrow it then shows is the display's
        # business: a bare X server shows its own cross where the window sets none.)
        pointer_at(session, UEBERSICHT, True, hand, "the hand over the enabled Übersicht")
        pointer_at(session, HINWEISE, False, hand, "no hand over the disabled Hinweise")

        session.click(*UEBERSICHT)
        back = session.wait_screen(catalogue_shown, "the catalogue again")
        # Shown again, the tree has the keyboard at once: the selection shows, Up moves it.
        assert highlighted(session, back, SECOND_ROW) > 50, "selection hidden after Übersicht"
        session.key("Up")
        session.wait_screen(lambda s: highlighted(session, s, SECOND_ROW) == 0,
                            "Up to move the selection after Übersicht")

        # Übersicht is disabled now: a click on it passes over to the background and leaves the
        # keyboard where Tab put it, on "Vorlage öffnen". Taken as a click, it would give the
        # keyboard back to the tree. The click on Hinweise after it shows the tips once the
        # program has handled both, and leaves the keyboard where it was.
        session.key("Tab")
        session.wait_screen(lambda s: ring_on(session, s, OPEN_BUTTON),
                            "the ring on Vorlage öffnen")
        session.click(*UEBERSICHT)
        session.click(*HINWEISE)
        shot = session.wait_screen(tips_shown, "the tips panel again")
        assert ring_on(session, shot, OPEN_BUTTON), "a click on the disabled Übersicht acted"

        session.exit_with_beenden()
        print("1 passed, 0 failed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
