#!/usr/bin/python3
"""End to end under Xvfb: a template that exists only in the archive beside the program.

The real `start` runs in a medium folder whose catalogue names Ausgab03.ods, which is not there
as a file but is in the demo medium's vorlagen.dat beside the program. A double-click on the
entry must write ~/programme/mustervorlagen/Ausgab03.ods (HOME is a temporary folder) with the
entry's bytes and hand exactly that path to the desktop's application for the type: a recorder
on a private desktop.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

START = sys.argv[1]
RECORDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "shell", "recorder.sh")
SCREEN_W, SCREEN_H = 1024, 768
X0, Y0 = 112, 84  # where the centred 800 x 600 window lies on this screen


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


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def private_desktop(base, record):
    """A type database in which .ods files go to the recorder, and nothing else is known."""
    data = os.path.join(base, "data")
    write(os.path.join(data, "mime", "packages", "start-e2e-types.xml"), b"""<?xml version="1.0"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-start-recorded"><glob pattern="*.ods"/></mime-type>
</mime-info>
""")
    subprocess.run(["update-mime-database", os.path.join(data, "mime")], check=True,
                   stdout=subprocess.DEVNULL)
    write(os.path.join(data, "applications", "start-recorder.desktop"),
          ("[Desktop Entry]\nType=Application\nName=Recorder\nNoDisplay=true\n"
           "MimeType=application/x-start-recorded;\n"
           f"Exec=/bin/sh \"{os.path.abspath(RECORDER)}\" \"{record}\" %f\n").encode())
    write(os.path.join(base, "config", "mimeapps.list"),
          b"[Default Applications]\napplication/x-start-recorded=start-recorder.desktop\n")
    for folder in ("system-data", "system-config"):
        os.makedirs(os.path.join(base, folder), exist_ok=True)
    env = {"XDG_DATA_HOME": data, "XDG_DATA_DIRS": os.path.join(base, "system-data"),
           "XDG_CONFIG_HOME": os.path.join(base, "config"),
           "XDG_CONFIG_DIRS": os.path.join(base, "system-config"), "GIO_USE_VFS": "local"}
    return env


def main():
    archive = os.path.join(os.path.dirname(os.path.abspath(START)), "vorlagen.dat")
    assert os.path.isfile(archive), f"{archive} missing: build the demo_medium target"
    with zipfile.ZipFile(archive) as z:
        expected = z.read("Ausgab03.ods")

    base = tempfile.mkdtemp(prefix="start-e2e-archive-")
    medium = os.path.join(base, "medium")
    home = os.path.join(base, "home")
    record = os.path.join(base, "record")
    os.makedirs(home)
    write(os.path.join(medium, "tree.dat"), b"Ausgaben, monatliche (Euro/sfr/DM) [Ausgab03.ods]\r\n")
    write(os.path.join(medium, "tips.rtf"), b"Hinweise\r\n")
    write(os.path.join(medium, "start.inf"), b"Title=E2E Archiv\r\n")

    # Xvfb picks a free display itself and names it on the pipe, so parallel runs never meet.
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                             f"{SCREEN_W}x{SCREEN_H}x24", "-nolisten", "tcp"],
                            stderr=subprocess.DEVNULL, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as chosen:
        display = ":" + chosen.readline().strip()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", HOME=home,
               **private_desktop(os.path.join(base, "desktop"), record))
    env.pop("XDG_CURRENT_DESKTOP", None)
    app = None
    try:
        wait_for(lambda: subprocess.run(["xdpyinfo"], env=env, capture_output=True).returncode == 0,
                 what="Xvfb")
        app = subprocess.Popen([START], cwd=medium, env=env)
        window = wait_for(lambda: xdotool(env, "search", "--name", "^E2E Archiv$").split(),
                          what="the start window")[0]
        wait_for(lambda: "Position: 112,84" in xdotool(env, "getwindowgeometry", window),
                 what="centred window")
        time.sleep(0.5)
        # The one entry is the tree's first row (the tree's area starts at 20,101).
        xdotool(env, "mousemove", str(X0 + 80), str(Y0 + 110), "click", "--repeat", "2",
                "--delay", "80", "1")

        wait_for(lambda: os.path.exists(record), what="the recorder to be started")
        with open(record, "rb") as f:
            opened = f.readline().rstrip(b"\n").decode()
        copy = os.path.join(home, "programme", "mustervorlagen", "Ausgab03.ods")
        assert opened == copy, f"recorder got {opened!r}, expected {copy!r}"
        with open(copy, "rb") as f:
            assert f.read() == expected, "copy differs from the archive's entry"
        assert not os.path.exists(os.path.join(medium, "Ausgab03.ods"))

        xdotool(env, "mousemove", str(X0 + 690), str(Y0 + 204), "click", "1")  # Beenden
        assert app.wait(timeout=10) == 0
        app = None
        print("1 passed, 0 failed")
    finally:
        if app:
            app.kill()
        xvfb.kill()
        shutil.rmtree(base, ignore_errors=True)


if __name__ == "__main__":
    main()
