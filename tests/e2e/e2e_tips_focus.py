#!/usr/bin/python3
"""End to end under Xvfb: the tips view shows a focus ring in its paper border once Tab brings
the keyboard to it, and none when a mouse click on "Hinweise" switched to it.

With START_SCREENSHOT_DIR set, the window with the ring is saved there as tips-focus.png."""
import os
import sys

from session import Session, one_template_medium

PANEL = (20, 101, 460, 581)  # the tips view in the window
RING_INSET = (3, 5)  # rows and columns inside the panel's edge that the ring covers
TIPS_EDGE = (40, 580, 440, 581)  # the panel's raised edge along the bottom of the list area


def ring_shown(session, shot):
    """Whether a dark ring runs through the paper border on all four sides of the panel."""
    left, top, right, bottom = PANEL
    sides = []
    for inset in RING_INSET:
        sides.append([(x, top + inset) for x in range(left + 40, right - 40)])
        sides.append([(x, bottom - 1 - inset) for x in range(left + 40, right - 40)])
        sides.append([(left + inset, y) for y in range(top + 40, bottom - 40)])
        sides.append([(right - 1 - inset, y) for y in range(top + 40, bottom - 40)])
    return all(sum(1 for x, y in side if sum(session.pixel(shot, x, y)) < 300) > len(side) * 0.9
               for side in sides)


def tips_shown(session, shot):
    return sum(1 for p in session.crop(shot, TIPS_EDGE).getdata() if sum(p) < 520) > 300


def main():
    medium, _ = one_template_medium("start-e2e-tips-focus-")
    session = Session(sys.argv[1], medium)
    try:
        # A click on Hinweise while the catalogue has the keyboard hands it to the tips, as
        # ever without a mark: the window looks to a mouse user as it did.
        session.click(690, 124)
        shot = session.wait_screen(lambda s: tips_shown(session, s), "the tips view")
        assert not ring_shown(session, shot), "a click on Hinweise drew the focus ring"

        # Vorlage öffnen, Übersicht, Beenden, and round to the tips.
        session.key("Tab", "Tab", "Tab", "Tab")
        shot = session.wait_screen(lambda s: ring_shown(session, s), "the ring on the tips")
        folder = os.environ.get("START_SCREENSHOT_DIR")
        if folder:
            session.crop(shot, (0, 0, 800, 600)).save(os.path.join(folder, "tips-focus.png"))
        session.key("shift+Tab")
        session.wait_screen(lambda s: not ring_shown(session, s) and tips_shown(session, s),
                            "the ring gone with the keyboard on Beenden")
        print("1 passed, 0 failed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
