"""Shared pieces of the end-to-end tests: an X server, a private desktop, the real program.

Session starts Xvfb, points HOME at an empty folder and the XDG folders at a private desktop
whose only application is the recorder (tests/shell/recorder.sh, for *.startrec files unless
told otherwise), runs `start` in a medium folder, and drives it with xdotool.
"""
import os
import shutil
import subprocess
import tempfile
import time

from PIL import Image

SOURCE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SCREEN_W, SCREEN_H = 1024, 768
# The window is centred on the screen.
X0, Y0 = (SCREEN_W - 800) // 2, (SCREEN_H - 600) // 2


def wait_for(predicate, seconds=20.0, what="condition"):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    raise AssertionError(f"timed out waiting for {what}")


def write_medium(folder, tree, tips=b"Tipps", options=b"Title=E2E Medium\r\n"):
    for name, data in (("tree.dat", tree), ("tips.rtf", tips), ("start.inf", options)):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def _build_desktop(base, recorded):
    """A type database in which the `recorded` name patterns go to the recorder application,
    *.startnone is a type without application, and nothing else is known."""
    data = os.path.join(base, "data")
    os.makedirs(os.path.join(data, "mime", "packages"))
    globs = "".join(f'<glob pattern="{pattern}"/>' for pattern in recorded)
    with open(os.path.join(data, "mime", "packages", "start-e2e-types.xml"), "w") as f:
        f.write('<?xml version="1.0"?>\n'
                '<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">\n'
                f'<mime-type type="application/x-start-recorded">{globs}</mime-type>\n'
                '<mime-type type="application/x-start-orphan"><glob pattern="*.startnone"/>'
                '</mime-type>\n</mime-info>\n')
    subprocess.run(["update-mime-database", os.path.join(data, "mime")], check=True,
                   stdout=subprocess.DEVNULL)
    os.makedirs(os.path.join(data, "applications"))
    recorder = os.path.join(SOURCE, "tests/shell/recorder.sh")
    with open(os.path.join(data, "applications", "start-recorder.desktop"), "w") as f:
        f.write("[Desktop Entry]\nType=Application\nName=Recorder\nNoDisplay=true\n"
                "MimeType=application/x-start-recorded;\n"
                f"Exec=/bin/sh \"{recorder}\" \"{os.path.join(base, 'record')}\" %f\n")
    os.makedirs(os.path.join(base, "config"))
    with open(os.path.join(base, "config", "mimeapps.list"), "w") as f:
        f.write("[Default Applications]\n"
                "application/x-start-recorded=start-recorder.desktop\n")
    for empty in ("system-data", "system-config", "home"):
        os.makedirs(os.path.join(base, empty))


def _start_xvfb():
    """Xvfb on a display it picks itself and names on a pipe, so parallel runs never meet."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             f"{SCREEN_W}x{SCREEN_H}x24", "-nolisten", "tcp"],
                            stderr=subprocess.DEVNULL, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as chosen:
        return xvfb, ":" + chosen.readline().strip()


class Session:
    """Xvfb, a private desktop and home, and the program running in `medium`."""

    def __init__(self, start, medium, title="E2E Medium", recorded=("*.startrec",)):
        self.base = tempfile.mkdtemp(prefix="start-e2e-desktop-")
        _build_desktop(self.base, recorded)
        self.home = os.path.join(self.base, "home")
        self.xvfb, self.display = _start_xvfb()
        self.env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb",
                        HOME=self.home,
                        XDG_DATA_HOME=os.path.join(self.base, "data"),
                        XDG_DATA_DIRS=os.path.join(self.base, "system-data"),
                        XDG_CONFIG_HOME=os.path.join(self.base, "config"),
                        XDG_CONFIG_DIRS=os.path.join(self.base, "system-config"),
                        GIO_USE_VFS="local")
        self.env.pop("XDG_CURRENT_DESKTOP", None)
        self.app = None
        wait_for(lambda: subprocess.run(["xdpyinfo"], env=self.env,
                                        capture_output=True).returncode == 0, what="Xvfb")
        self.app = subprocess.Popen([start], cwd=medium, env=self.env)
        self.window = wait_for(lambda: self.xdotool("search", "--name", f"^{title}$").split(),
                               what="the start window")[0]
        wait_for(lambda: f"Position: {X0},{Y0}" in self.xdotool("getwindowgeometry", self.window),
                 what="the window centred on the screen")
        time.sleep(0.5)

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True,
                              text=True).stdout

    def click(self, x, y, repeat=1):
        """Clicks at window position (x, y); repeat=2 is a double-click."""
        self.xdotool("mousemove", str(X0 + x), str(Y0 + y), "click", "--repeat", str(repeat),
                     "--delay", "80", "1")
        time.sleep(0.6)

    def key(self, *keys):
        for k in keys:
            self.xdotool("key", k)
            time.sleep(0.3)

    def screenshot(self, name):
        path = os.path.join(self.base, name)
        subprocess.run(["import", "-window", "root", path], env=self.env, check=True)
        return Image.open(path).convert("RGB")

    def recorded(self, seconds=10.0):
        """The path the recorder application was asked to open."""
        record = os.path.join(self.base, "record")
        wait_for(lambda: os.path.exists(record), seconds, "the recorder")
        with open(record, "rb") as f:
            return f.read().split(b"\n")[0].decode()

    def exit_with_beenden(self):
        """Clicks the painted Beenden button and checks the program ends with status 0."""
        self.click(690, 204)
        assert self.app.wait(timeout=10) == 0, "Beenden did not end the program cleanly"

    def close(self):
        if self.app and self.app.poll() is None:
            self.app.kill()
        self.xvfb.kill()
        shutil.rmtree(self.base, ignore_errors=True)


def dark_pixels(image, box, limit=200):
    """Pixels of `box` (window coordinates) whose channels add up to less than `limit`."""
    left, top, right, bottom = box
    crop = image.crop((X0 + left, Y0 + top, X0 + right, Y0 + bottom))
    return sum(1 for p in crop.getdata() if sum(p) < limit)
