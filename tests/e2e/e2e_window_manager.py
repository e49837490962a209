#!/usr/bin/python3
"""End to end under Xvfb with a window manager (openbox): the window tells it that its size is
fixed at 800 x 600 (smallest = largest size), so the window manager offers neither resizing nor
maximising; an Alt+right-drag and a maximise request leave the size alone, while an Alt+left-drag
still moves the window."""
import subprocess
import sys
import tempfile

import session as e2e
from session import Session, with_window_manager, write_medium


def alt_drag(session, button, start, by):
    """Holds Alt and drags with mouse `button` from window point `start` by (dx, dy)."""
    x, y = session.x0 + start[0], session.y0 + start[1]
    session.xdotool("mousemove", str(x), str(y))
    session.xdotool("keydown", "alt")
    session.xdotool("mousedown", str(button))
    for step in range(1, 6):
        session.xdotool("mousemove", str(x + by[0] * step // 5), str(y + by[1] * step // 5))
    session.xdotool("mouseup", str(button))
    session.xdotool("keyup", "alt")


def main():
    medium = tempfile.mkdtemp(prefix="start-e2e-wm-")
    write_medium(medium, b"Vorlagen\r\n Kosten [Kosten.startnone]\r\n")
    managers = []
    e2e._start_xvfb = with_window_manager(e2e._start_xvfb, managers)
    session = Session(sys.argv[1], medium)
    try:
        hints = session.xprop(session.window, "WM_NORMAL_HINTS")
        assert "minimum size: 800 by 600" in hints and "maximum size: 800 by 600" in hints, hints
        actions = session.wait(lambda: session.xprop(session.window, "_NET_WM_ALLOWED_ACTIONS"),
                               "the allowed actions")
        assert "_NET_WM_ACTION_MOVE" in actions, actions
        for refused in ("RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"):
            assert f"_NET_WM_ACTION_{refused}" not in actions, f"{refused} offered: {actions}"

        x, y, width, height = session.geometry(session.window)
        assert (width, height) == (800, 600), (width, height)
        subprocess.run(["wmctrl", "-i", "-r", session.window, "-b",
                        "add,maximized_vert,maximized_horz"], env=session.env, check=True)
        alt_drag(session, 3, (700, 500), (90, 70))  # resize, where openbox allows it
        # The window manager takes requests in turn: once the later move shows, the maximise
        # and the resize before it have been dealt with.
        alt_drag(session, 1, (700, 300), (-40, -30))
        moved = session.wait(lambda: (lambda g: g if g and g[:2] != (x, y) else None)(
            session.geometry(session.window)), "the Alt+drag to move the window")
        assert moved[2:] == (800, 600), f"the window became {moved[2]} x {moved[3]}"
        assert "_NET_WM_STATE_MAXIMIZED" not in session.xprop(session.window, "_NET_WM_STATE")
        print("1 passed, 0 failed")
    finally:
        session.close()
        for manager in managers:
            manager.terminate()
            manager.wait()


if __name__ == "__main__":
    main()
