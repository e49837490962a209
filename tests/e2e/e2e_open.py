#!/usr/bin/python3
"""End to end under Xvfb: a real double-click on a catalogue entry opens its template in the
application the desktop associates with its type; a click on the empty space below the entries
keeps the selection, so the open button and a double-click there open the selected entry."""
import os
import sys

from session import Session, one_template_medium

ENTRY = (80, 101 + 13 + 6)  # the first entry is expanded at start; its child is the second row
EMPTY_SPACE = (200, 400)
OPEN_BUTTON = (690, 84)


def main():
    medium, expected = one_template_medium("start-e2e-")
    session = Session(sys.argv[1], medium)
    record = os.path.join(session.base, "record")
    try:
        for action in ("double-click on the entry", "click on empty space, then Öffnen",
                       "double-click on empty space"):
            if action == "double-click on the entry":
                session.click(*ENTRY, repeat=2)
            elif action == "click on empty space, then Öffnen":
                session.click(*EMPTY_SPACE)
                session.click(*OPEN_BUTTON)
            else:
                session.click(*EMPTY_SPACE, repeat=2)
            opened = session.recorded()
            assert opened == expected, f"{action}: {opened}"
            os.remove(record)
        print("1 passed, 0 failed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
