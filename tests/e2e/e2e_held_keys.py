#!/usr/bin/python3
"""End to end under Xvfb with the keyboard's auto-repeat on: Return held in the catalogue and
Space held on the focused "Vorlage öffnen" open the template once, however long they are held;
a new press opens it again. The recorder application counts every launch."""
import os
import subprocess
import sys
import tempfile
import time

import launches
import session as e2e
from session import Session, write_medium

HOLD_SECONDS = 1.5


def hold(session, key):
    session.xdotool("keydown", key)
    time.sleep(HOLD_SECONDS)  # the time a person holds the key, not a wait for the program
    session.xdotool("keyup", key)


def main():
    medium = os.path.abspath(tempfile.mkdtemp(prefix="start-e2e-held-"))
    write_medium(medium, b"Vorlagen\r\n Kosten [Kosten.startrec]\r\n Marke [Marke.startrec]\r\n")
    for name in ("Kosten.startrec", "Marke.startrec"):
        with open(os.path.join(medium, name), "w") as f:
            f.write(name + "\n")
    kosten, marke = (os.path.join(medium, n) for n in ("Kosten.startrec", "Marke.startrec"))
    e2e._build_desktop = launches.counting(e2e._build_desktop)
    session = Session(sys.argv[1], medium)
    try:
        # Auto-repeat on, fast: a held key repeats about 30 times in HOLD_SECONDS.
        subprocess.run(["xset", "r", "on", "r", "rate", "200", "30"], env=session.env, check=True)
        assert "auto repeat:  on" in subprocess.run(["xset", "q"], env=session.env,
                                                    capture_output=True, text=True).stdout
        session.key("Home", "Down")  # Kosten
        hold(session, "Return")
        # A later press on another template is the mark: every launch before it has been made.
        session.key("Down", "Return")
        session.wait(lambda: marke in launches.opened(session), "Marke opened by a single Return")
        assert launches.opened(session).count(kosten) == 1, \
            f"Return held: {launches.opened(session).count(kosten)} openings of Kosten"

        session.key("Up", "Tab")  # Kosten, and the keyboard on "Vorlage öffnen"
        hold(session, "space")
        session.key("shift+Tab", "Down", "Return")
        session.wait(lambda: launches.opened(session).count(marke) == 2, "Marke opened again")
        assert launches.opened(session).count(kosten) == 2, \
            f"Space held: {launches.opened(session).count(kosten) - 1} openings of Kosten"
        print("1 passed, 0 failed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
