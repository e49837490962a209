#!/usr/bin/python3
"""End to end under Xvfb: the tips panel shows a long text from its first line, and its scroll
bar shows one thumb where the text is, also after scrolling with the mouse wheel."""
import sys
import tempfile

from session import Session, dark_pixels, write_medium

# The first line of the text, a dense run of capitals, fills this box when it is in sight.
FIRST_LINE = (30, 108, 240, 124)
# The middle column of the vertical scroll bar between its two arrow buttons.
BAR_X, TRACK_TOP, TRACK_BOTTOM = 442, 127, 556
# A thumb is a run of this many pixels or more plainly darker than the white paper.
THUMB_MIN = 8


def thumbs(session, shot):
    """(top, bottom) of every run in the scroll bar's track a person reads as a thumb."""
    runs, start = [], None
    for y in range(TRACK_TOP, TRACK_BOTTOM + 1):
        marked = y < TRACK_BOTTOM and sum(session.pixel(shot, BAR_X, y)) < 3 * 245
        if marked and start is None:
            start = y
        elif not marked and start is not None:
            if y - start >= THUMB_MIN:
                runs.append((start, y))
            start = None
    return runs


def settled_thumbs(session):
    """The thumbs once two screenshots in a row agree on them."""
    seen = [None]

    def same_twice():
        now = thumbs(session, session.screenshot())
        again, seen[0] = now == seen[0], now
        return again

    session.wait(same_twice, "the scroll bar at rest")
    return seen[0]


def main():
    medium = tempfile.mkdtemp(prefix="start-e2e-tips-")
    tips = b"MMMMMMMMMMMMMMMMMMMM\r\n" + b"".join(b"Zeile %d\r\n" % i for i in range(2, 61))
    write_medium(medium, b"Vorlagen\r\n", tips=tips)
    session = Session(sys.argv[1], medium)
    try:
        session.click(690, 124)  # Hinweise
        shown = session.wait_screen(lambda shot: dark_pixels(shot, FIRST_LINE) > 250,
                                    "the tips shown from their first line")
        first = thumbs(session, shown)
        assert len(first) == 1 and first[0][0] - TRACK_TOP < 4, \
            f"one thumb at the top of the scroll bar expected, seen {first}"

        session.xdotool("mousemove", str(session.x0 + 240), str(session.y0 + 340))
        for _ in range(3):
            session.xdotool("click", "5")
        session.wait_screen(lambda shot: dark_pixels(shot, FIRST_LINE) < 50,
                            "the tips scrolled by the wheel")
        after = settled_thumbs(session)
        assert len(after) == 1, f"exactly one thumb after scrolling expected, seen {after}"
        assert after[0][0] > first[0][0] and after[0][1] - after[0][0] == \
            first[0][1] - first[0][0], f"the thumb {first} did not move down whole: {after}"
        print("3 passed, 0 failed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
