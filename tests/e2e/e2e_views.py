#!/usr/bin/python3
"""End to end under Xvfb: the painted Hinweise and Übersicht buttons switch between the tips
panel and the catalogue tree, a disabled button is passed over by the pointer, the catalogue
has the keyboard whenever it is shown, and Beenden ends the program."""
import sys
import tempfile

from pointer import cursor_shape
from session import Session, dark_pixels, write_medium

# The tips panel's raised edge runs along the bottom of the list area only in the tips view.
PANEL_EDGE = (40, 580, 440, 581)
TREE_TEXT = (20, 101, 200, 160)
HINWEISE, UEBERSICHT, PLAIN_BACKGROUND = (690, 124), (690, 168), (700, 300)
# The second row ("Haushalt") of the tree, where the highlight shows once it is selected.
SECOND_ROW = (22, 116, 120, 126)


def tips_shown(shot):
    return dark_pixels(shot, PANEL_EDGE, 520) > 300


def catalogue_shown(shot):
    return dark_pixels(shot, PANEL_EDGE, 520) == 0 and dark_pixels(shot, TREE_TEXT) > 30


def highlighted(session, shot, box):
    """Pixels of the selection's highlight (a saturated blue) in window box `box`."""
    return sum(1 for r, g, b in session.crop(shot, box).getdata() if b > 120 and r < 100)


def pointer_at(session, spot, expected_same, reference, what):
    """Moves the pointer to `spot` and waits until its shape is (or is not) `reference`."""
    session.xdotool("mousemove", str(session.x0 + spot[0]), str(session.y0 + spot[1]))
    session.wait(lambda: (cursor_shape(session.display) == reference) == expected_same, what)


def main():
    medium = tempfile.mkdtemp(prefix="start-e2e-")
    write_medium(medium, b"Finanzen\r\n Haushalt\r\n  Abo [Abo.xls]\r\nVerein\r\n",
                 b"Hinweise zum Einsatz der Vorlagen\r\n" * 3)
    session = Session(sys.argv[1], medium)
    try:
        catalogue = session.screenshot()
        assert catalogue_shown(catalogue), "catalogue not shown at start"

        # The tree has the keyboard from the start: Down selects the first row, Down again the
        # second.
        session.key("Down", "Down")
        session.wait_screen(lambda s: highlighted(session, s, SECOND_ROW) > 50,
                            "Down to select the second row at start")

        session.xdotool("mousemove", str(session.x0 + PLAIN_BACKGROUND[0]),
                        str(session.y0 + PLAIN_BACKGROUND[1]))
        arrow = session.wait(lambda: cursor_shape(session.display), "the pointer")
        pointer_at(session, HINWEISE, False, arrow, "the hand over the enabled Hinweise")

        session.click(*HINWEISE)
        session.wait_screen(tips_shown, "the tips panel")
        # Disabled now: the pointer passes over it to the background, and shows the arrow. The
        # arrow is read again over the bare background here: a busy machine may still have been
        # showing another shape when it was first read.
        pointer_at(session, UEBERSICHT, False, arrow, "the hand over the enabled Übersicht")
        hand = cursor_shape(session.display)
        pointer_at(session, PLAIN_BACKGROUND, False, hand, "the arrow over the background")
        arrow = cursor_shape(session.display)
        pointer_at(session, HINWEISE, True, arrow, "the arrow over the disabled Hinweise")
        session.click(*HINWEISE)  # passed over to the background: the tips stay

        session.click(*UEBERSICHT)
        back = session.wait_screen(catalogue_shown, "the catalogue again")
        # Shown again, the tree has the keyboard at once: the selection shows, Up moves it.
        assert highlighted(session, back, SECOND_ROW) > 50, "selection hidden after Übersicht"
        session.key("Up")
        session.wait_screen(lambda s: highlighted(session, s, SECOND_ROW) == 0,
                            "Up to move the selection after Übersicht")

        session.exit_with_beenden()
        print("1 passed, 0 failed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
