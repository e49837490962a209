"""Shared pieces of the end-to-end tests: an X server, a private desktop, the real program.

Session starts Xvfb, points HOME at an empty folder and the XDG folders at a private desktop
whose only application is the recorder (tests/shell/recorder.sh, for *.startrec files unless
told otherwise), runs `start` in a medium folder, and drives it with xdotool.

Nothing here sleeps for a fixed time to let the program catch up: every step waits for the
state a person would see (pixels, window names, files), with a generous deadline, and gives up
at once with the program's own output when the program has ended.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageGrab

# Tests wrap these two (launches.py, with_window_manager), so Session looks them up here.
from private_desktop import build_desktop as _build_desktop
from private_desktop import desktop_env, end as _end
from private_desktop import start_xvfb as _start_xvfb

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCREEN_W, SCREEN_H = 1024, 768
# The window is centred on the screen.
X0, Y0 = (SCREEN_W - 800) // 2, (SCREEN_H - 600) // 2
DEADLINE = 30.0
# Qt's double-click interval: two clicks closer in time than this at one place are one
# double-click, so single clicks keep at least this far apart.
DOUBLE_CLICK_SECONDS = 0.45
# Points of the painted background that no control covers.
BACKGROUND_POINTS = ((5, 5), (790, 590), (700, 300), (600, 50), (500, 20))


def wait_for(predicate, seconds=DEADLINE, what="condition", alive=None):
    """Polls `predicate` until it returns something true and returns that. `alive`, when given,
    is called on every round and raises when the thing waited on can no longer come."""
    deadline = time.monotonic() + seconds
    while True:
        if alive:
            alive()
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {seconds:.0f} s waiting for {what}")
        time.sleep(0.05)


def write_medium(folder, tree, tips=b"Tipps", options=b"Title=E2E Medium\r\n"):
    for name, data in (("tree.dat", tree), ("tips.rtf", tips), ("start.inf", options)):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def one_template_medium(prefix, options=b"Title=E2E Medium\r\n"):
    """A new medium whose catalogue holds one topic with one template, Kosten.startrec, on the
    medium as a file (a type the recorder application takes); (medium folder, template path)."""
    medium = tempfile.mkdtemp(prefix=prefix)
    write_medium(medium, b"Vorlagen\r\n Kosten [Kosten.startrec]\r\n", options=options)
    template = os.path.join(medium, "Kosten.startrec")
    with open(template, "wb") as f:
        f.write(b"Kosten\n")
    return medium, template


def with_window_manager(start_xvfb, managers):
    """Wraps an X server start (`_start_xvfb`) so that openbox runs before the program
    connects: the program learns at connection time what the window manager supports. The
    managers started are appended to `managers`, for the caller to end."""
    def start(width, height, log):
        xvfb, display = start_xvfb(width, height, log)
        env = dict(os.environ, DISPLAY=display)
        managers.append(subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        # The window manager announces itself on the root window once it runs.
        wait_for(lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env, capture_output=True,
            text=True).stdout, what="the window manager")
        return xvfb, display
    return start


PRIVATE_BUS = "START_E2E_PRIVATE_BUS"


def _accessibility_bus_up():
    asked = subprocess.run(["dbus-send", "--session", "--print-reply",
                            "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
                           capture_output=True, text=True)
    return asked.returncode == 0 and "boolean true" in asked.stdout


def private_accessibility_bus():
    """Runs this test script again inside a session bus and runtime folder of its own, so no
    desktop's screen reader and no other test's accessibility bus (whose socket lies in the
    runtime folder) sees or disturbs it; there, starts the accessibility bus and returns its
    launcher, for the caller to terminate, once it is up."""
    if os.environ.get(PRIVATE_BUS) != "1":
        runtime = tempfile.mkdtemp(prefix="start-e2e-runtime-")
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, **{PRIVATE_BUS: "1"})
        try:
            status = subprocess.run(["dbus-run-session", "--", sys.executable, *sys.argv],
                                    env=env).returncode
        finally:
            shutil.rmtree(runtime, ignore_errors=True)
        sys.exit(status)
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    try:
        # Whoever asks for the accessibility bus before the launcher has taken its name on the
        # session bus gives up at once (the program and the test alike).
        wait_for(_accessibility_bus_up, what="the accessibility bus launcher")
    except BaseException:
        _end(launcher)
        raise
    return launcher


class Session:
    """Xvfb, a private desktop and home, and the program running in `medium`."""

    def __init__(self, start, medium, title="E2E Medium", recorded=("*.startrec",),
                 screen=(SCREEN_W, SCREEN_H), centred=True, home=None):
        """Starts the program (a path, or a command as a list) in the folder `medium` and waits
        for its window named `title`, placed and painted. With title=None only the program is
        started; find its windows with `shown_windows`. `home` replaces the empty home folder."""
        self.base = tempfile.mkdtemp(prefix="start-e2e-desktop-")
        _build_desktop(self.base, recorded)
        self.home = home or os.path.join(self.base, "home")
        self.screen = screen
        self.x0 = max(0, (screen[0] - 800) // 2)
        self.y0 = max(0, (screen[1] - 600) // 2)
        self.app = None
        self._last_click = 0.0
        self.xvfb_log = open(os.path.join(self.base, "xvfb.log"), "w+b")
        self.xvfb, self.display = _start_xvfb(*screen, self.xvfb_log)
        self.env = desktop_env(self.base, self.home, DISPLAY=self.display,
                               QT_QPA_PLATFORM="xcb")
        self.app_log = open(os.path.join(self.base, "start.log"), "w+b")
        try:
            command = start if isinstance(start, list) else [start]
            self.app = subprocess.Popen(command, cwd=medium, env=self.env,
                                        stdout=self.app_log, stderr=self.app_log)
            self.window = None
            if title is None:
                return
            self.window = self.wait(
                lambda: self.xdotool("search", "--name", f"^{re.escape(title)}$").split(),
                "the start window")[0]
            if centred:
                self.wait(lambda: f"Position: {self.x0},{self.y0}" in
                          self.xdotool("getwindowgeometry", self.window),
                          "the window centred on the screen")
                self.wait_screen(self.background_shown, "the window painted")
        except BaseException:
            self.close()
            raise

    # -- waiting ---------------------------------------------------------------------------

    def program_output(self):
        self.app_log.flush()
        self.app_log.seek(0)
        return self.app_log.read().decode(errors="replace")

    def check_running(self):
        """Raises with the program's own output when it has ended."""
        if self.app is not None and self.app.poll() is not None:
            raise AssertionError(f"start ended with status {self.app.returncode}:\n"
                                 + self.program_output())

    def wait(self, predicate, what, seconds=DEADLINE):
        return wait_for(predicate, seconds, what, self.check_running)

    def wait_screen(self, predicate, what, seconds=DEADLINE):
        """Takes screenshots until `predicate(shot)` holds, and returns that screenshot."""
        shot = None

        def holds():
            nonlocal shot
            shot = self.screenshot()
            return predicate(shot)

        self.wait(holds, what, seconds)
        return shot

    def background_shown(self, shot):
        background = Image.open(os.path.join(SOURCE, "assets", "background.png")).convert("RGB")
        return all(self.pixel(shot, x, y) == background.getpixel((x, y))
                   for x, y in BACKGROUND_POINTS
                   if self.x0 + x < shot.width and self.y0 + y < shot.height)

    # -- input -----------------------------------------------------------------------------

    def xdotool(self, *args):
        """Runs xdotool and returns what it printed; raises when it failed, so a click or key
        that never reached the server cannot pass for one that did. `search` finding nothing
        (status 1, no output) is an answer, not a failure."""
        done = subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True)
        nothing_found = args[0] == "search" and done.returncode == 1 and not done.stdout
        if done.returncode != 0 and not nothing_found:
            raise AssertionError(f"xdotool {' '.join(args)} failed with status "
                                 f"{done.returncode}: {done.stderr.strip()}")
        return done.stdout

    def click(self, x, y, repeat=1, button=1):
        """Clicks at window position (x, y); repeat=2 is a double-click."""
        gap = time.monotonic() - self._last_click
        if gap < DOUBLE_CLICK_SECONDS:
            time.sleep(DOUBLE_CLICK_SECONDS - gap)
        self.xdotool("mousemove", str(self.x0 + x), str(self.y0 + y), "click", "--repeat",
                     str(repeat), "--delay", "80", str(button))
        self._last_click = time.monotonic()

    def key(self, *keys):
        for k in keys:
            self.xdotool("key", k)

    def answer_box(self, box, key="Return"):
        """Presses `key` in the box `box` as a person does: once the box has the keyboard."""
        self.wait(lambda: self.xdotool("getwindowfocus").strip() == box,
                  "the box to take the keyboard")
        self.key(key)

    # -- reading the screen ----------------------------------------------------------------

    def screenshot(self, name=None):
        shot = ImageGrab.grab(xdisplay=self.display).convert("RGB")
        if name:
            shot.save(os.path.join(self.base, name))
        return shot

    def pixel(self, shot, x, y):
        """The colour at window position (x, y)."""
        return shot.getpixel((self.x0 + x, self.y0 + y))

    def crop(self, shot, box):
        """The part of `shot` at window box (left, top, right, bottom)."""
        left, top, right, bottom = box
        return shot.crop((self.x0 + left, self.y0 + top, self.x0 + right, self.y0 + bottom))

    def xprop(self, window, *names):
        return subprocess.run(["xprop", "-id", window, *names], env=self.env,
                              capture_output=True, text=True).stdout

    def geometry(self, window):
        """(x, y, width, height) of a top-level window as xwininfo reports it; None once the
        window is gone (a window found a moment ago may have been destroyed since)."""
        info = subprocess.run(["xwininfo", "-id", window], env=self.env, capture_output=True,
                              text=True).stdout
        value = {key: int(number) for key, number in re.findall(
            r"(Absolute upper-left X|Absolute upper-left Y|Width|Height):\s+(-?\d+)", info)}
        if len(value) < 4:
            return None
        return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"],
                value["Height"])

    def shown_windows(self):
        """Ids of the program's mapped top-level windows other than the start window."""
        found = self.xdotool("search", "--onlyvisible", "--pid", str(self.app.pid))
        return [w for w in found.split() if w != self.window]

    def names(self, window):
        """The window's legacy and UTF-8 names as xprop shows them, None where unset."""
        shown = self.xprop(window, "WM_NAME", "_NET_WM_NAME")
        # xprop shows a set text in quotes and an empty one as nothing at all.
        found = dict(re.findall(r"^(\w+)\([A-Z0-9_]+\) = (.*)$", shown, re.M))
        return tuple(None if name not in found else found[name].strip('"')
                     for name in ("WM_NAME", "_NET_WM_NAME"))

    def recorded(self):
        """The path the recorder application was asked to open."""
        record = os.path.join(self.base, "record")
        self.wait(lambda: os.path.exists(record), "the recorder")
        with open(record, "rb") as f:
            return f.read().split(b"\n")[0].decode()

    def opened_documents(self):
        """Every path the recorder application was asked to open so far, once no recorder
        started for this desktop is still running: a launch that happened cannot be missed."""
        record = os.path.join(self.base, "record")
        self.wait(lambda: not recorders_running(record), "the recorders to finish")
        if not os.path.exists(record + ".all"):
            return []
        with open(record + ".all", "rb") as f:
            return [line.decode() for line in f.read().split(b"\n") if line]

    def exit_with_beenden(self):
        """Clicks the painted Beenden button and checks the program ends with status 0."""
        self.click(690, 204)
        assert self.app.wait(timeout=DEADLINE) == 0, "Beenden did not end the program cleanly"

    def close(self):
        if self.app:
            _end(self.app)
        _end(self.xvfb)
        self.app_log.close()
        self.xvfb_log.close()
        shutil.rmtree(self.base, ignore_errors=True)


def recorders_running(record):
    """Whether a recorder process writing to `record` runs (it carries the path among its
    arguments from the moment it is started)."""
    needle = os.fsencode(record) + b"\0"
    for pid in os.listdir("/proc"):
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                if needle in f.read():
                    return True
        except OSError:
            continue
    return False


def dark_pixels(image, box, limit=200, origin=(X0, Y0)):
    """Pixels of `box` (window coordinates) whose channels add up to less than `limit`."""
    left, top, right, bottom = box
    x0, y0 = origin
    crop = image.crop((x0 + left, y0 + top, x0 + right, y0 + bottom))
    return sum(1 for p in crop.getdata() if sum(p) < limit)
