#!/usr/bin/python3
"""End to end under Xvfb: a catalogue nested 30 topics deep, wider than the view. Down selects
each entry in turn down to the deepest, past the view's right edge: the view scrolls sideways to
it with a horizontal scroll bar, and its highlight shows."""
import shutil
import sys
import tempfile

from session import Session, write_medium

LEVELS = 30
TREE = (20, 101, 460, 581)     # the tree in the window
BAR = (40, 568, 440, 580)      # where a horizontal scroll bar lies, at the tree's bottom


def main():
    medium = tempfile.mkdtemp(prefix="start-e2e-deep-")
    tree = b"".join(b" " * level + b"Ebene %d\r\n" % level for level in range(LEVELS))
    write_medium(medium, tree, options=b"Title=E2E Tief\r\nfullexpand\r\n")
    session = Session(sys.argv[1], medium, title="E2E Tief")

    def highlight(shot):
        """Pixels of the selection's highlight (a saturated blue) in the tree."""
        return sum(1 for r, g, b in session.crop(shot, TREE).getdata() if b > 120 and r < 100)

    def scroll_bar(shot):
        """A bar of the classic style: grey, not the tree's white, across the bottom strip."""
        strip = list(session.crop(shot, BAR).getdata())
        return sum(1 for p in strip if p != (255, 255, 255)) > len(strip) // 2

    try:
        session.key(*["Down"] * LEVELS)  # the first Down selects Ebene 0, the last Ebene 29
        session.wait_screen(lambda s: scroll_bar(s) and highlight(s) > 60,
                            "the deepest entry selected in sight, and the scroll bar",
                            seconds=30)
        print("1 passed, 0 failed")
    finally:
        session.close()
        shutil.rmtree(medium, ignore_errors=True)


if __name__ == "__main__":
    main()
