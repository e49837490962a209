#!/usr/bin/python3
"""End to end under Xvfb: a frame that is a FIFO, or a BMP cut short inside its pixel rows,
gives the error box, not a frozen window or a frame with blank rows.

The real `start` runs in a medium folder whose quer.bmp is a FIFO nobody writes to, or the first
half of a real frame. Selecting an entry with a landscape preview must bring up the error box
(a second window with the program's title) while the window stays alive: the box goes with
Return, and the painted Beenden button then ends the program cleanly.
"""
import os
import shutil
import sys
import tempfile

from session import Session, wait_for, write_medium

TITLE = "E2E Frame"


def windows(session):
    return session.xdotool("search", "--name", f"^{TITLE}$").split()


def fifo(path, _programs):
    os.mkfifo(path)


def cut_short(path, programs):
    # A real frame (the demo medium's), ending halfway into its pixel rows.
    with open(os.path.join(programs, "quer.bmp"), "rb") as f:
        whole = f.read()
    with open(path, "wb") as f:
        f.write(whole[: len(whole) // 2])


def error_box_for(start, programs, make_frame):
    medium = tempfile.mkdtemp(prefix="start-e2e-frame-")
    write_medium(medium, b"Vorlagen\r\n Abo [Abo.csv]\r\n", options=f"Title={TITLE}\r\n".encode())
    open(os.path.join(medium, "Abo.csv"), "wb").close()
    make_frame(os.path.join(medium, "quer.bmp"), programs)

    session = Session(start, medium, title=TITLE)
    try:
        session.click(60, 108)  # the heading "Vorlagen", the tree's first row
        session.key("Down")  # Abo: a landscape preview, to be drawn into quer.bmp
        wait_for(lambda: len(windows(session)) == 2, what="the error box")
        box = [w for w in windows(session) if w != session.window][0]
        session.answer_box(box)
        wait_for(lambda: windows(session) == [session.window], what="the error box to close")
        session.exit_with_beenden()
    finally:
        session.close()
        shutil.rmtree(medium, ignore_errors=True)


def main():
    start = sys.argv[1]
    programs = os.path.dirname(os.path.abspath(start))
    assert os.path.isfile(os.path.join(programs, "shots", "Abo.png")), "build demo_medium"
    for make_frame in (fifo, cut_short):
        error_box_for(start, programs, make_frame)
    print("2 passed, 0 failed")


if __name__ == "__main__":
    main()
