#!/usr/bin/python3
"""End to end under Xvfb, without the mouse: Return and keypad Enter in the tree open the
selected template, Tab reaches the painted buttons and shows a ring on them, Return and Space
press them, a disabled one is passed over, and Alt+F4 ends the program."""
import os
import sys

from session import Session, one_template_medium

# The tips panel's raised edge runs along the bottom of the list area only in the tips view.
PANEL_EDGE = (40, 580, 440, 581)
BUTTONS = {"open": (640, 68), "tips": (640, 108), "overview": (640, 152), "exit": (640, 188)}


def ring_on(session, shot, button):
    """Whether the focus ring is drawn on `button`: its edge differs from the painted one."""
    left, top = BUTTONS[button]
    plain = session.painted
    changed = 0
    for x in range(left + 2, left + 107):
        for y in (top + 2, top + 3, top + 29, top + 30):
            if session.pixel(shot, x, y) != plain.getpixel((x, y)):
                changed += 1
    return changed > 150


def tips_shown(session, shot):
    return sum(1 for p in session.crop(shot, PANEL_EDGE).getdata() if sum(p) < 520) > 300


def main():
    medium, expected = one_template_medium(
        "start-e2e-keys-", options=b"Title=E2E Medium\r\nDoubleclick=off\r\n")
    session = Session(sys.argv[1], medium)
    record = os.path.join(session.base, "record")
    from PIL import Image
    session.painted = Image.open(os.path.join(os.path.dirname(__file__), "..", "..", "assets",
                                              "background.png")).convert("RGB")
    try:
        # The tree has the keyboard from the start; Down selects the first entry, the topic,
        # and the next Down the template.
        session.key("Down", "Down")
        for key in ("Return", "KP_Enter"):
            session.key(key)
            assert session.recorded() == expected, f"{key} in the tree"
            os.remove(record)

        session.key("Tab")
        session.wait_screen(lambda s: ring_on(session, s, "open"), "the ring on Vorlage öffnen")
        session.key("Return")
        assert session.recorded() == expected, "Return on Vorlage öffnen"
        os.remove(record)

        session.key("Tab")
        session.wait_screen(lambda s: ring_on(session, s, "tips") and
                            not ring_on(session, s, "open"), "the ring on Hinweise")
        session.key("space")
        session.wait_screen(lambda s: tips_shown(session, s), "the tips view")
        # Hinweise is disabled now and passed its focus on to Übersicht.
        session.wait_screen(lambda s: ring_on(session, s, "overview"), "the ring on Übersicht")
        session.key("Tab")
        session.wait_screen(lambda s: ring_on(session, s, "exit"), "the ring on Beenden")
        session.key("shift+Tab", "shift+Tab")
        session.wait_screen(lambda s: ring_on(session, s, "open"),
                            "Shift+Tab passing over the disabled Hinweise")

        session.key("alt+F4")
        assert session.app.wait(timeout=30) == 0, "Alt+F4 did not end the program cleanly"
        print("1 passed, 0 failed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
