#!/usr/bin/python3
"""End to end under Xvfb: Ctrl+F opens the search field over the catalogue's lower edge; words
typed with xdotool select a template three topics deep whose topics are all collapsed, and its
preview appears; the field turns red while nothing matches, and Return then opens nothing;
Escape takes the selection back and the preview goes; Return opens the match in the desktop's
application; a capital sharp s typed as Unicode (ẞ) finds the small one (ß)."""
import os
import shutil
import sys
import tempfile

from PIL import Image

import launches
import session as e2e
from session import Session

START = sys.argv[1]
MAGENTA = (255, 0, 255)
LANDSCAPE = (480, 280, 320, 230)  # the landscape frame in the window
ORANGE = (0xE8, 0x74, 0x2C)       # the field's top edge
RED = (0xF6, 0xC3, 0xBD)          # the field while nothing matches
FIELD_TOP, FIELD_BOTTOM = 559, 580


def main():
    programs = os.path.dirname(os.path.abspath(START))
    assert os.path.isfile(os.path.join(programs, "shots", "Abo.png")), "build demo_medium"
    medium = tempfile.mkdtemp(prefix="start-e2e-search-")
    # cp1252: \xdc is Ü. Only the first topic is expanded at start.
    tree = (b"Vorlagen\r\n Kosten [Kosten.csv]\r\n"
            b"Finanzen\r\n Haushalt\r\n  Kredite\r\n  Jahr\r\n"
            b"   Monate [Monate.csv]\r\n   \xdcbersicht der Ausgaben [Abo.csv]\r\n"
            b"Verein\r\n Mitglieder [Mitglieder.csv]\r\n Stra\xdfenfest [Fest.csv]\r\n")
    with open(os.path.join(medium, "tree.dat"), "wb") as f:
        f.write(tree)
    with open(os.path.join(medium, "tips.rtf"), "wb") as f:
        f.write(b"Tipps")
    with open(os.path.join(medium, "start.inf"), "wb") as f:
        f.write(b"Title=E2E Suche\r\n")
    for name in ("Kosten.csv", "Monate.csv", "Abo.csv", "Mitglieder.csv", "Fest.csv"):
        with open(os.path.join(medium, name), "w") as f:
            f.write(name + "\n")
    Image.new("RGB", (320, 230), MAGENTA).save(os.path.join(medium, "quer.bmp"))
    Image.new("RGB", (230, 320), (0, 255, 255)).save(os.path.join(medium, "hoch.bmp"))

    e2e._build_desktop = launches.counting(e2e._build_desktop)
    session = Session(START, medium, title="E2E Suche", recorded=("*.csv",))

    def preview(shot):
        left, top, width, height = LANDSCAPE
        edge = session.pixel(shot, left + width - 5, top + 5) == MAGENTA
        drawn = sum(1 for p in session.crop(shot, (left, top, left + 300, top + 210)).getdata()
                    if p == MAGENTA) == 0
        return edge and drawn

    def highlighted(shot):
        """The selection's highlight (a saturated blue) on some row of the tree."""
        return any(sum(1 for x in range(60, 260)
                       if (lambda p: p[2] > 120 and p[0] < 100)(session.pixel(shot, x, y))) > 40
                   for y in range(101, FIELD_TOP))

    def no_preview(shot):
        return MAGENTA not in (session.pixel(shot, LANDSCAPE[0] + LANDSCAPE[2] - 5, y)
                               for y in range(LANDSCAPE[1], LANDSCAPE[1] + 20))

    def field_filled(colour):
        return lambda shot: (session.pixel(shot, 300, FIELD_TOP) == ORANGE and
                             session.pixel(shot, 300, FIELD_BOTTOM - 3) == colour)

    try:
        shot = session.screenshot()
        assert no_preview(shot), "a preview before anything was selected"
        assert session.pixel(shot, 300, FIELD_TOP) != ORANGE, "the field shows before Ctrl+F"
        session.key("ctrl+f")
        session.wait_screen(field_filled((255, 255, 255)), "the search field")
        session.xdotool("type", "--delay", "60", "ubers ausg")
        session.wait_screen(lambda s: preview(s) and highlighted(s),
                            "the entry three topics deep selected, and its preview")
        session.xdotool("type", "--delay", "60", "q")
        session.wait_screen(field_filled(RED), "the field red while nothing matches")
        session.key("Return")  # nothing matches: nothing opens (counted at the end)
        session.wait_screen(field_filled(RED), "the field still open and red after Return")
        session.key("BackSpace")
        session.wait_screen(field_filled((255, 255, 255)), "the field white again")
        session.key("Escape")
        session.wait_screen(lambda s: no_preview(s) and session.pixel(s, 300, FIELD_TOP) != ORANGE,
                            "Escape closing the field and taking the selection back")

        session.key("ctrl+f")
        session.wait_screen(field_filled((255, 255, 255)), "the search field again")
        session.xdotool("type", "--delay", "60", "UBERSICHT")
        session.wait_screen(preview, "the preview again")
        session.key("Return")
        opened = session.recorded()
        assert opened == os.path.join(medium, "Abo.csv"), f"Return opened {opened}"

        session.key("ctrl+f")
        session.wait_screen(field_filled((255, 255, 255)), "the search field once more")
        session.xdotool("type", "--delay", "60", "STRAẞE")
        session.key("Return")
        fest = os.path.join(medium, "Fest.csv")
        session.wait(lambda: fest in launches.opened(session), "STRAẞE finding Straßenfest")
        abo = launches.opened(session).count(os.path.join(medium, "Abo.csv"))
        assert abo == 1, f"Abo.csv opened {abo} times: Return in the red field opened it"
        print("1 passed, 0 failed")
    finally:
        session.close()
        shutil.rmtree(medium, ignore_errors=True)


if __name__ == "__main__":
    main()
