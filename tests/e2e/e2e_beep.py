#!/usr/bin/python3
"""End to end under Xvfb: selecting a template beeps when no file of its name lies in the medium
folder itself, even when Path= names the folder that holds it; a template that does lie there
is selected without a beep; the double-click opens the template from the Path= folder."""
import os
import sys
import tempfile

from bell import BellCounter
from session import Session, write_medium

ROW_HEIGHT, FIRST_ROW = 13, 101


def row_centre(row):
    return 80, FIRST_ROW + ROW_HEIGHT * row + ROW_HEIGHT // 2


def highlighted(session, shot, row):
    """Whether the selection's highlight (a saturated blue) lies on tree row `row`."""
    top = FIRST_ROW + ROW_HEIGHT * row + 3
    box = session.crop(shot, (22, top, 120, top + ROW_HEIGHT - 6))
    return sum(1 for r, g, b in box.getdata() if b > 120 and r < 100) > 50


def main():
    medium = tempfile.mkdtemp(prefix="start-e2e-beep-")
    # C:\ stands for the home folder, which the session makes; Hier.startrec lies in both.
    write_medium(medium, b"Vorlagen\r\n Hier [Hier.startrec]\r\n Dort [Dort.startrec]\r\n",
                 options=b"Title=E2E Medium\r\nPath=C:\\Vorlagen\r\n")
    with open(os.path.join(medium, "Hier.startrec"), "wb") as f:
        f.write(b"hier\n")
    session = Session(sys.argv[1], medium)
    bells = BellCounter(session.display)
    try:
        folder = os.path.join(session.home, "Vorlagen")
        os.makedirs(folder)
        for name in ("Hier.startrec", "Dort.startrec"):
            with open(os.path.join(folder, name), "wb") as f:
                f.write(name.encode() + b"\n")

        # The program rings the bell while it handles the selection, before it paints the
        # highlight: once the highlight shows, every ring of that selection has been counted.
        for row, rings, what in ((1, 0, "a template in the medium folder"),
                                 (2, 1, "a template only in the Path= folder")):
            session.click(*row_centre(row))
            session.wait_screen(lambda shot: highlighted(session, shot, row),
                                f"the selection of {what}")
            assert bells.count() == rings, f"{bells.count()} beeps after selecting {what}"

        session.click(*row_centre(2), repeat=2)
        assert session.recorded() == os.path.join(folder, "Dort.startrec"), \
            "the double-click did not open the template in the Path= folder"
        session.exit_with_beenden()
        print("1 passed, 0 failed")
    finally:
        bells.close()
        session.close()


if __name__ == "__main__":
    main()
