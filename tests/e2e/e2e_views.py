#!/usr/bin/python3
"""End to end under Xvfb: the painted Hinweise and Übersicht buttons switch between the tips
panel and the catalogue tree, and Beenden ends the program."""
import sys
import tempfile

from session import Session, dark_pixels, write_medium

# The tips panel's raised edge runs along the bottom of the list area only in the tips view.
PANEL_EDGE = (40, 580, 440, 581)
TREE_TEXT = (20, 101, 200, 160)


def main():
    medium = tempfile.mkdtemp(prefix="start-e2e-")
    write_medium(medium, b"Finanzen\r\n Haushalt\r\n  Abo [Abo.xls]\r\nVerein\r\n",
                 b"Hinweise zum Einsatz der Vorlagen\r\n" * 3)
    session = Session(sys.argv[1], medium)
    try:
        catalogue = session.screenshot("catalogue.png")
        assert dark_pixels(catalogue, PANEL_EDGE, 520) == 0, "tips panel visible at start"
        assert dark_pixels(catalogue, TREE_TEXT) > 30, "no tree text"

        session.click(690, 124)  # Hinweise
        tips = session.screenshot("tips.png")
        assert dark_pixels(tips, PANEL_EDGE, 520) > 300, "tips panel not shown"

        session.click(690, 124)  # disabled now: nothing changes
        session.click(690, 168)  # Übersicht
        back = session.screenshot("back.png")
        assert dark_pixels(back, PANEL_EDGE, 520) == 0, "catalogue not shown again"
        assert dark_pixels(back, TREE_TEXT) > 30, "no tree text"

        session.exit_with_beenden()
        print("1 passed, 0 failed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
