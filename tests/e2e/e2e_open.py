#!/usr/bin/python3
"""End to end under Xvfb: a real double-click on a catalogue entry opens its template in the
application the desktop associates with its type."""
import os
import sys
import tempfile

from session import Session, write_medium


def main():
    medium = tempfile.mkdtemp(prefix="start-e2e-")
    write_medium(medium, b"Vorlagen\r\n Kosten [Kosten.startrec]\r\n")
    with open(os.path.join(medium, "Kosten.startrec"), "wb") as f:
        f.write(b"Kosten\n")
    session = Session(sys.argv[1], medium)
    try:
        # The first entry is expanded at start; its child is the second row (about 13 px each).
        session.click(80, 101 + 13 + 6, repeat=2)
        opened = session.recorded()
        assert opened == os.path.join(medium, "Kosten.startrec"), opened
        print("1 passed, 0 failed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
