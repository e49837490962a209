#!/usr/bin/python3
"""End to end under Xvfb: at a device pixel ratio of 2 the window keeps its layout in logical
pixels, shown at twice the size, and the painted buttons are as sharp as at ratio 1.

With START_SCREENSHOT_DIR set, the window at both ratios is saved there as
window-1x.png and window-2x.png."""
import os
import sys
import tempfile

from PIL import Image

from session import BACKGROUND_POINTS, SOURCE, Session, write_medium

BUTTON_TOPS = (68, 108, 152, 188)
BUTTON_LEFT, BUTTON_H = 640, 33
LIST_RULE = (19, 100)  # the painted rule just outside the tree's top left corner
TITLE_BOX = (204, 40, 565, 73)


def luminance(rgb):
    r, g, b = rgb
    return 0.299 * r + 0.587 * g + 0.114 * b


def edge_width(window, ratio, top):
    """How many device pixels the left border of the button at `top` takes to fall from the
    canvas beside it to the border's darkest: the fall divided by its steepest step."""
    y = round((top + BUTTON_H / 2) * ratio)
    xs = range(round((BUTTON_LEFT - 4) * ratio), round((BUTTON_LEFT + 2) * ratio))
    profile = [luminance(window.getpixel((x, y))) for x in xs]
    darkest = min(profile)
    fall = profile[0] - darkest
    steepest = max(a - b for a, b in zip(profile, profile[1:]))
    assert fall > 40 and steepest > 0, f"no button border at {top} (ratio {ratio}): {profile}"
    return fall / steepest


def window_shot(session, ratio):
    x, y, width, height = session.geometry(session.window)
    assert (width, height) == (800 * ratio, 600 * ratio), \
        f"window is {width} x {height} at ratio {ratio}"
    # Taken once the painted background shows where it belongs.
    painted = Image.open(os.path.join(
        SOURCE, "assets", "background.png" if ratio == 1 else f"background@{ratio}x.png"))
    painted = painted.convert("RGB")

    def shown(shot):
        window = shot.crop((x, y, x + width, y + height))
        return all(window.getpixel((px * ratio + d, py * ratio + d)) ==
                   painted.getpixel((px * ratio + d, py * ratio + d))
                   for px, py in BACKGROUND_POINTS for d in range(ratio))

    shot = session.wait_screen(shown, f"the background painted for ratio {ratio}")
    window = shot.crop((x, y, x + width, y + height))
    folder = os.environ.get("START_SCREENSHOT_DIR")
    if folder:
        window.save(os.path.join(folder, f"window-{ratio}x.png"))
    return window, painted


def run_at(start, medium, ratio):
    os.environ["QT_SCALE_FACTOR"] = str(ratio)
    session = Session(start, medium, screen=(1024 * ratio, 768 * ratio), centred=False)
    try:
        window, painted = window_shot(session, ratio)
        widths = [edge_width(window, ratio, top) for top in BUTTON_TOPS]
        # Layout: the buttons, the rule around the tree and the tree itself sit at twice their
        # logical places; the button faces show the painted picture pixel for pixel.
        for top in BUTTON_TOPS:
            for lx, ly in ((BUTTON_LEFT + 50, top + 3), (BUTTON_LEFT + 3, top + 16)):
                point = (lx * ratio, ly * ratio)
                assert window.getpixel(point) == painted.getpixel(point), \
                    f"button at {top} not where it is painted (ratio {ratio})"
        rule = (LIST_RULE[0] * ratio, LIST_RULE[1] * ratio)
        assert window.getpixel(rule) == painted.getpixel(rule), "the tree covers its frame"
        inside = ((LIST_RULE[0] + 1) * ratio, (LIST_RULE[1] + 1) * ratio)
        assert window.getpixel(inside) != painted.getpixel(rule), "the tree is not in place"
        left, top, right, bottom = (v * ratio for v in TITLE_BOX)
        title = window.crop((left, top, right, bottom)).getdata()
        assert any(p == (255, 255, 255) for p in title), "no title on the plate"
        return widths
    finally:
        session.close()
        del os.environ["QT_SCALE_FACTOR"]


def main():
    medium = tempfile.mkdtemp(prefix="start-e2e-scale-")
    write_medium(medium, b"Vorlagen\r\n")
    at_1 = run_at(sys.argv[1], medium, 1)
    at_2 = run_at(sys.argv[1], medium, 2)
    print("button edge widths in device pixels:", at_1, at_2)
    for top, one, two in zip(BUTTON_TOPS, at_1, at_2):
        # A stretched 1x picture measures about twice as wide; painting leaves a little slack.
        assert two <= one * 1.1, \
            f"button at {top} is softer at ratio 2 ({two:.2f} px) than at ratio 1 ({one:.2f} px)"


if __name__ == "__main__":
    main()
