#!/usr/bin/python3
"""End to end under Xvfb: the real `start` in a medium folder, clicked with xdotool.

Checks that the window is centred, that the painted Hinweise and Übersicht buttons switch
between the tips panel and the catalogue tree, and that the exit button ends the program.
"""
import os
import subprocess
import sys
import tempfile
import time

from PIL import Image

START = sys.argv[1]
SCREEN_W, SCREEN_H = 1024, 768


def wait_for(predicate, seconds=20.0, what="condition"):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True).stdout


def screenshot(env, folder, name):
    path = os.path.join(folder, name)
    subprocess.run(["import", "-window", "root", path], env=env, check=True)
    return Image.open(path).convert("RGB")


def dark_pixels(image, box, limit=200):
    crop = image.crop(box)
    return sum(1 for p in crop.getdata() if sum(p) < limit)


def main():
    folder = tempfile.mkdtemp(prefix="start-e2e-")
    with open(os.path.join(folder, "tree.dat"), "wb") as f:
        f.write(b"Finanzen\r\n Haushalt\r\n  Abo [Abo.xls]\r\nVerein\r\n")
    with open(os.path.join(folder, "tips.rtf"), "wb") as f:
        f.write(b"Hinweise zum Einsatz der Vorlagen\r\n" * 3)
    with open(os.path.join(folder, "start.inf"), "wb") as f:
        f.write(b"Title=E2E Medium\r\n")

    display = ":%d" % (90 + os.getpid() % 100)
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24",
                             "-nolisten", "tcp"], stderr=subprocess.DEVNULL)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    app = None
    try:
        wait_for(lambda: subprocess.run(["xdpyinfo"], env=env, capture_output=True).returncode == 0,
                 what="Xvfb")
        app = subprocess.Popen([START], cwd=folder, env=env)
        window = wait_for(lambda: xdotool(env, "search", "--name", "^E2E Medium$").split(),
                          what="the start window")[0]
        geometry = wait_for(lambda: "Position: 112,84" in xdotool(env, "getwindowgeometry", window)
                            and xdotool(env, "getwindowgeometry", window), what="centred window")
        assert "Geometry: 800x600" in geometry, geometry
        time.sleep(0.5)
        x0, y0 = 112, 84

        def click(x, y):
            xdotool(env, "mousemove", str(x0 + x), str(y0 + y), "click", "1")
            time.sleep(0.6)

        catalogue = screenshot(env, folder, "catalogue.png")
        # The tips panel's raised edge runs along the bottom of the list area only in the tips view.
        edge = (x0 + 40, y0 + 580, x0 + 440, y0 + 581)
        assert dark_pixels(catalogue, edge, 520) == 0, "tips panel visible at start"
        assert dark_pixels(catalogue, (x0 + 20, y0 + 101, x0 + 200, y0 + 160)) > 30, "no tree text"

        click(690, 124)  # Hinweise
        tips = screenshot(env, folder, "tips.png")
        assert dark_pixels(tips, edge, 520) > 300, "tips panel not shown"

        click(690, 124)  # disabled now: nothing changes
        click(690, 168)  # Übersicht
        back = screenshot(env, folder, "back.png")
        assert dark_pixels(back, edge, 520) == 0, "catalogue not shown again"
        assert dark_pixels(back, (x0 + 20, y0 + 101, x0 + 200, y0 + 160)) > 30, "no tree text"

        click(690, 204)  # Beenden
        assert app.wait(timeout=10) == 0
        app = None
        print("1 passed, 0 failed")
    finally:
        if app:
            app.kill()
        xvfb.kill()


if __name__ == "__main__":
    main()
