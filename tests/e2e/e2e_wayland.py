#!/usr/bin/python3
"""End to end on a Wayland desktop with XWayland: weston nested in Xvfb (its X11 backend gives
XWayland real input devices), DISPLAY and WAYLAND_DISPLAY both set and Qt's Wayland plugin
installed. With no platform chosen the program goes through XWayland, so its window is centred;
a click on Beenden ends it with status 0. With no X display reachable (DISPLAY unset, or naming
a display nobody serves) it opens its window on Wayland itself, where weston shows it, and
Beenden ends it there too."""
import glob
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile

from PIL import Image, ImageGrab

from session import wait_for, write_medium

SCREEN_W, SCREEN_H = 1024, 768
X0, Y0 = (SCREEN_W - 800) // 2, (SCREEN_H - 600) // 2
TREE_TEXT = (20, 101, 200, 160)
BACKGROUND = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "background.png")


def start_xvfb():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
                             "-nolisten", "tcp"], stderr=subprocess.DEVNULL, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as chosen:
        return xvfb, ":" + chosen.readline().strip()


class WaylandDesktop:
    """Xvfb, weston on it with XWayland, and a private runtime folder and home."""

    def __init__(self):
        self.base = tempfile.mkdtemp(prefix="start-e2e-wayland-")
        runtime = os.path.join(self.base, "runtime")
        os.mkdir(runtime, 0o700)
        os.mkdir(os.path.join(self.base, "home"))
        self.xvfb, outer = start_xvfb()
        self.outer = outer
        self.weston = None
        log = os.path.join(self.base, "weston.log")
        # No panel: its launcher opens a terminal over the window when a click lands on it.
        config = os.path.join(self.base, "weston.ini")
        with open(config, "w") as f:
            f.write("[shell]\npanel-position=none\n")
        env = dict(os.environ, DISPLAY=outer, XDG_RUNTIME_DIR=runtime)
        env.pop("WAYLAND_DISPLAY", None)
        self.weston = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", "--xwayland",
             f"--config={config}",
             "--socket=start-e2e", f"--width={SCREEN_W}", f"--height={SCREEN_H}",
             f"--log={log}"], env=env, start_new_session=True,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        display = wait_for(lambda: self._xwayland_display(log), what="XWayland")
        self.env = dict(os.environ, DISPLAY=display, WAYLAND_DISPLAY="start-e2e",
                        XDG_RUNTIME_DIR=runtime, HOME=os.path.join(self.base, "home"))
        self.env.pop("QT_QPA_PLATFORM", None)
        wait_for(lambda: self.run("xdpyinfo").returncode == 0, what="XWayland answering")

    @staticmethod
    def _xwayland_display(log):
        if not os.path.exists(log):
            return None
        with open(log) as f:
            found = re.search(r"xserver listening on display (:\d+)", f.read())
        return found and found.group(1)

    def run(self, *args):
        return subprocess.run(args, env=self.env, capture_output=True, text=True)

    def position(self, window):
        info = self.run("xwininfo", "-id", window).stdout
        x = re.search(r"Absolute upper-left X:\s+(-?\d+)", info)
        y = re.search(r"Absolute upper-left Y:\s+(-?\d+)", info)
        return (int(x.group(1)), int(y.group(1))) if x and y else None

    def screenshot(self, window, name):
        """The window's own pixels: the root window of a rootless XWayland cannot be read.
        None while the window cannot be read yet (not yet viewable: the server says BadMatch)."""
        path = os.path.join(self.base, name)
        if subprocess.run(["xwd", "-silent", "-id", window, "-out", path + ".xwd"],
                          env=self.env, stderr=subprocess.DEVNULL).returncode != 0:
            return None
        subprocess.run(["convert", path + ".xwd", path], check=True)
        return Image.open(path).convert("RGB")

    def close(self):
        if self.weston:
            os.killpg(self.weston.pid, signal.SIGTERM)
            self.weston.wait(timeout=20)
        self.xvfb.kill()
        self.xvfb.wait()
        shutil.rmtree(self.base, ignore_errors=True)


def tree_drawn(shot):
    """True when the 800 x 600 window shows dark catalogue text in the list area."""
    dark = sum(1 for p in shot.crop(TREE_TEXT).getdata() if sum(p) < 200)
    return shot.size == (800, 600) and dark > 30


def unserved_display():
    """A display name that no X server answers to, on the abstract or the file socket."""
    for number in range(600, 700):
        for address in (f"\0/tmp/.X11-unix/X{number}", f"/tmp/.X11-unix/X{number}"):
            with socket.socket(socket.AF_UNIX) as probe:
                try:
                    probe.connect(address)
                    break
                except OSError:
                    continue
        else:
            return f":{number}"
    raise AssertionError("no free display number")


def window_on_weston(desktop):
    """The top-left corner of the start window in weston's output, which weston's X11 backend
    draws on the outer X server: where the painted background's top row lies in a screenshot."""
    background = Image.open(BACKGROUND).convert("RGB")
    row = background.crop((0, 5, 800, 6)).tobytes()
    shot = ImageGrab.grab(xdisplay=desktop.outer).convert("RGB")
    for y in range(shot.height):
        x = shot.crop((0, y, shot.width, y + 1)).tobytes().find(row)
        if x >= 0 and x % 3 == 0:
            return x // 3, y - 5
    return None


def stacks_of(pid):
    """Every thread's stack of a process that did not end, for the failure's message."""
    out = subprocess.run(["gdb", "-p", str(pid), "-batch", "-nx", "-ex", "thread apply all bt"],
                         capture_output=True, text=True, timeout=120)
    return "\n".join(line for line in out.stdout.splitlines() if line.startswith(("#", "Thread")))


def on_wayland_itself(medium, desktop, display):
    """The program with no X display reachable (`display`: DISPLAY's value, None for unset)."""
    env = dict(desktop.env)
    env.pop("DISPLAY")
    if display is not None:
        env["DISPLAY"] = display
    app = subprocess.Popen([sys.argv[1]], cwd=medium, env=env)
    try:
        # Weston places the window where it likes: find it by its picture.
        def running():
            if app.poll() is not None:
                raise AssertionError(f"start ended with status {app.returncode} "
                                     f"with DISPLAY={display}")

        corner = wait_for(lambda: window_on_weston(desktop), alive=running,
                          what=f"the window on Wayland with DISPLAY={display}")
        # A click reaches the window only once weston has given it the pointer, which takes a
        # while on a busy machine, and weston places a click where the pointer last entered its
        # output: each round brings the pointer in from beside the output, as a hand does, and
        # clicks Beenden again until the program has ended.
        outer = dict(os.environ, DISPLAY=desktop.outer)
        x, y = corner[0] + 690, corner[1] + 204

        def ended_by_click():
            subprocess.run(["xdotool", "mousemove", str(SCREEN_W + 100), str(y), "sleep", "0.1",
                            "mousemove", str(x), str(y), "sleep", "0.1", "click", "1"],
                           env=outer, check=True)
            try:
                app.wait(timeout=1)
                return True
            except subprocess.TimeoutExpired:
                return False

        try:
            wait_for(ended_by_click, what="Beenden clicked on Wayland to end the program")
        except AssertionError as error:
            # Tells a click that never arrived from a program that did not end after it.
            shown = "still shown" if window_on_weston(desktop) else "gone"
            raise AssertionError(f"{error}; the window is {shown}; where it waits:\n"
                                 f"{stacks_of(app.pid)}") from None
        assert app.returncode == 0, "Beenden on Wayland did not end the program cleanly"
        # Weston may show the closed window a while longer; the next one is found by its
        # picture, so this one must be gone first.
        wait_for(lambda: window_on_weston(desktop) is None, what="the window gone from weston")
    finally:
        if app.poll() is None:
            app.kill()
            app.wait()


def main():
    plugins = glob.glob("/usr/lib/*/qt6/plugins/platforms/libqwayland-*.so")
    assert plugins, "Qt's Wayland plugin is missing: install qt6-wayland (tools/install-deps)"
    medium = tempfile.mkdtemp(prefix="start-e2e-")
    write_medium(medium, b"Finanzen\r\n Haushalt\r\n  Abo [Abo.xls]\r\nVerein\r\n",
                 options=b"Title=Wayland Medium\r\n")
    desktop = WaylandDesktop()
    app = None
    try:
        for display in (None, unserved_display()):
            on_wayland_itself(medium, desktop, display)

        app = subprocess.Popen([sys.argv[1]], cwd=medium, env=desktop.env)
        window = wait_for(lambda: desktop.run("xdotool", "search", "--name",
                                              "^Wayland Medium$").stdout.split(),
                          what="the start window on XWayland")[0]
        wait_for(lambda: desktop.position(window) == (X0, Y0),
                 what=f"the window centred at {X0},{Y0}")
        wait_for(lambda: (shot := desktop.screenshot(window, "window.png")) and tree_drawn(shot),
                 what="the catalogue drawn in the window")

        desktop.run("xdotool", "mousemove", str(X0 + 690), str(Y0 + 204), "click", "1")
        assert app.wait(timeout=20) == 0, "Beenden did not end the program cleanly"
        print("3 passed, 0 failed")
    finally:
        if app and app.poll() is None:
            app.kill()
        desktop.close()
        shutil.rmtree(medium, ignore_errors=True)


if __name__ == "__main__":
    main()
