#!/usr/bin/python3
"""End to end under Xvfb: the tips panel shows a long text from its first line."""
import sys
import tempfile

from session import Session, dark_pixels, write_medium

# The first line of the text, a dense run of capitals, fills this box when it is in sight.
FIRST_LINE = (30, 108, 240, 124)


def main():
    medium = tempfile.mkdtemp(prefix="start-e2e-tips-")
    tips = b"MMMMMMMMMMMMMMMMMMMM\r\n" + b"".join(b"Zeile %d\r\n" % i for i in range(2, 61))
    write_medium(medium, b"Vorlagen\r\n", tips=tips)
    session = Session(sys.argv[1], medium)
    try:
        session.click(690, 124)  # Hinweise
        session.wait_screen(lambda shot: dark_pixels(shot, FIRST_LINE) > 250,
                            "the tips shown from their first line")
        print("1 passed, 0 failed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
