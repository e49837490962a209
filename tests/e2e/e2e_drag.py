#!/usr/bin/python3
"""End to end under Xvfb with a small window manager: a left-button drag on the bare
background moves the borderless window; a drag that starts on the title or on a painted
button leaves it where it is, and a click on the background stays a click."""
import subprocess
import sys
import tempfile
import time

import session as e2e
from session import Session, with_window_manager, write_medium

BACKGROUND = (700, 300)
TITLE = (380, 55)
BUTTON = (690, 204)  # Beenden: a drag from it must not move the window (nor end the program)
HINWEISE, UEBERSICHT = (690, 124), (690, 168)
PANEL_EDGE = (40, 580, 440, 581)


def drag(session, start, by):
    """Presses the left button at window position `start`, moves by `by` in small steps and
    releases, as a hand on a mouse does."""
    x, y = session.x0 + start[0], session.y0 + start[1]
    session.xdotool("mousemove", str(x), str(y))
    session.xdotool("mousedown", "1")
    steps = 10
    for i in range(1, steps + 1):
        session.xdotool("mousemove", str(x + by[0] * i // steps), str(y + by[1] * i // steps))
        time.sleep(0.02)  # motion events spaced as a hand makes them, not a timing wait
    session.xdotool("mouseup", "1")


def wm_round_trip(session):
    """Returns once the window manager has handled everything sent to it before: it answers
    a change of the number of desktops on the root window, in turn with earlier requests."""
    wanted = "2" if root_property(session, "_NET_NUMBER_OF_DESKTOPS").endswith(" 1") else "1"
    session.xdotool("set_num_desktops", wanted)
    session.wait(lambda: root_property(session, "_NET_NUMBER_OF_DESKTOPS").endswith(" " + wanted),
                 "the window manager's answer")


def root_property(session, name):
    return subprocess.run(["xprop", "-root", name], env=session.env, capture_output=True,
                          text=True).stdout.strip()


def settle(session):
    """Waits until a move that the drag just made would show. The program has handled the drag
    once a later click on Hinweise shows the tips (and Übersicht the catalogue again); the
    window manager has handled any move it was asked for after one round trip; and a move that
    follows the pointer shows after the pointer moves on."""
    for spot, tips in ((HINWEISE, True), (UEBERSICHT, False)):
        session.click(*spot)
        session.wait_screen(lambda shot: tips_shown(session, shot) == tips,
                            ("the tips" if tips else "the catalogue") +
                            " (a window manager still moving the window takes the click)")
    wm_round_trip(session)
    session.xdotool("mousemove_relative", "--", "-30", "-20")
    wm_round_trip(session)


def tips_shown(session, shot):
    """The tips panel's raised edge runs along the bottom of the list area only in the tips
    view."""
    return sum(1 for p in session.crop(shot, PANEL_EDGE).getdata() if sum(p) < 520) > 300


def main():
    medium = tempfile.mkdtemp(prefix="start-e2e-drag-")
    write_medium(medium, b"Vorlagen\r\n Kosten [Kosten.startnone]\r\n")
    managers = []
    e2e._start_xvfb = with_window_manager(e2e._start_xvfb, managers)
    session = Session(sys.argv[1], medium)
    try:
        home = session.geometry(session.window)[:2]

        for start, what in ((TITLE, "the title"), (BUTTON, "a painted button")):
            drag(session, start, (60, 40))
            settle(session)
            assert session.geometry(session.window)[:2] == home, f"a drag on {what} moved it"
        assert session.app.poll() is None, "a drag from Beenden ended the program"

        # Past the drag distance the window manager takes over the pointer; from then on the
        # window follows it. Each round nudges the pointer, as a hand keeps moving.
        x, y = session.x0 + BACKGROUND[0], session.y0 + BACKGROUND[1]
        session.xdotool("mousemove", str(x), str(y))
        session.xdotool("mousedown", "1")
        session.xdotool("mousemove", str(x), str(y + 12))
        nudge = [0]

        def moved():
            nudge[0] ^= 1
            session.xdotool("mousemove", str(x - 120 + nudge[0]), str(y - 70))
            left, top = session.geometry(session.window)[:2]
            return left <= home[0] - 100 and top <= home[1] - 60 and (left, top)

        session.wait(moved, "the window following the drag")
        session.xdotool("mouseup", "1")
        dropped = session.geometry(session.window)[:2]
        session.xdotool("mousemove", str(x), str(y))
        session.wait(lambda: session.geometry(session.window)[:2] == dropped and
                     session.app.poll() is None, "the window staying where it was dropped")
        print("1 passed, 0 failed")
    finally:
        session.close()
        for manager in managers:
            manager.terminate()
            manager.wait()


if __name__ == "__main__":
    main()
