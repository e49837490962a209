#!/usr/bin/python3
"""End to end under Xvfb: a painted button lightens under the pointer and darkens while
pressed, looks released while the held pointer is off it and pressed again when it comes back,
acts only when released over it as before, and a disabled one is dimmed."""
import os
import sys
import tempfile

from PIL import Image

from session import SOURCE, Session, write_medium

OPEN, TIPS = (640, 68), (640, 108)
ELSEWHERE = (700, 300)


def face_brightness(session, shot, button, origin=None):
    """The mean brightness of the button's face, its edge left out; `shot` is the screen, or
    a picture of the window alone when `origin` is (0, 0)."""
    left, top = button
    x0, y0 = origin or (session.x0, session.y0)
    pixels = list(shot.crop((x0 + left + 4, y0 + top + 4, x0 + left + 105,
                             y0 + top + 29)).getdata())
    return sum(sum(p) for p in pixels) / len(pixels)


def main():
    medium = tempfile.mkdtemp(prefix="start-e2e-hover-")
    write_medium(medium, b"Vorlagen\r\n")
    session = Session(sys.argv[1], medium)
    try:
        painted = Image.open(os.path.join(SOURCE, "assets", "background.png")).convert("RGB")
        plain = {b: face_brightness(session, session.screenshot(), b) for b in (OPEN, TIPS)}
        # The screen shows the painted buttons unchanged while nothing is over them.
        assert abs(plain[OPEN] - face_brightness(session, painted, OPEN, (0, 0))) < 1, \
            "a button looks changed before the pointer comes"

        def move(spot):
            session.xdotool("mousemove", str(session.x0 + spot[0] + 50),
                            str(session.y0 + spot[1] + 16))

        move(OPEN)
        session.wait_screen(lambda s: face_brightness(session, s, OPEN) > plain[OPEN] + 10,
                            "Vorlage öffnen lighter under the pointer")
        move(TIPS)
        session.wait_screen(lambda s: face_brightness(session, s, OPEN) == plain[OPEN] and
                            face_brightness(session, s, TIPS) > plain[TIPS] + 10,
                            "the light following the pointer to Hinweise")
        session.xdotool("mousedown", "1")
        session.wait_screen(lambda s: face_brightness(session, s, TIPS) < plain[TIPS] - 10,
                            "Hinweise darker while pressed")
        # Held and moved off, it looks as it does without the pointer; back over it, pressed.
        session.xdotool("mousemove", str(session.x0 + ELSEWHERE[0]),
                        str(session.y0 + ELSEWHERE[1]))
        session.wait_screen(lambda s: face_brightness(session, s, TIPS) == plain[TIPS],
                            "Hinweise plain while the held pointer is off it")
        move(TIPS)
        session.wait_screen(lambda s: face_brightness(session, s, TIPS) < plain[TIPS] - 10,
                            "Hinweise darker again with the held pointer back over it")
        # Released away from it, the press does nothing, as before.
        session.xdotool("mousemove", str(session.x0 + ELSEWHERE[0]),
                        str(session.y0 + ELSEWHERE[1]))
        session.wait_screen(lambda s: face_brightness(session, s, TIPS) == plain[TIPS],
                            "Hinweise plain again while the held pointer is off it")
        session.xdotool("mouseup", "1")
        session.wait_screen(lambda s: face_brightness(session, s, TIPS) == plain[TIPS],
                            "Hinweise plain again, not pressed")
        session.click(TIPS[0] + 50, TIPS[1] + 16)
        session.xdotool("mousemove", str(session.x0 + ELSEWHERE[0]),
                        str(session.y0 + ELSEWHERE[1]))
        session.wait_screen(lambda s: face_brightness(session, s, TIPS) > plain[TIPS] + 40,
                            "the disabled Hinweise dimmed")
        print("1 passed, 0 failed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
