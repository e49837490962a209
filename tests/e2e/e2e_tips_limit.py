#!/usr/bin/python3
"""End to end under Xvfb: tips larger than their limit (8 MiB) are refused at once with the
error box, and the window opens after it as it does with small tips, instead of the program
laying the text out for seconds before anything appears."""
import sys
import tempfile

from session import Session, write_medium


def main():
    medium = tempfile.mkdtemp(prefix="start-e2e-tips-limit-")
    line = b"Die Vorlagen lassen sich \xe4ndern und speichern.\r\n"
    write_medium(medium, b"Vorlagen\r\n", tips=line * ((8 << 20) // len(line) + 1),
                 options=b"Title=Zu gross\r\n")
    # The box comes before the window, so the session waits for neither.
    session = Session(sys.argv[1], medium, title=None)
    try:
        def width(w):
            return (session.geometry(w) or (0, 0, 0, 0))[2]

        box = session.wait(lambda: [w for w in session.shown_windows() if 0 < width(w) < 800],
                           "the error box")[0]
        session.answer_box(box)
        session.window = session.wait(
            lambda: [w for w in session.shown_windows() if width(w) == 800],
            "the start window after the box")[0]
        session.wait_screen(session.background_shown, "the window painted")
        # Start-up stopped at the tips, so start.inf was not read: the title stays "Start".
        assert session.names(session.window) == ("Start", "Start"), session.names(session.window)
        session.exit_with_beenden()
        print("1 passed, 0 failed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
