#!/usr/bin/python3
"""End to end under Xvfb: the installed program (cmake --install into a temporary prefix).

Told a medium (`start MEDIUM_FOLDER`, started in another folder) it shows that medium's preview
from its shots/ and opens a template from its vorlagen.dat. Started without one, it finds the
media mounted in /media/USER: with none there it asks for the folder; with two there, it asks
which in a short list, and the one chosen opens. Runs as root in a mount namespace of its own
(a private /media).
"""
import os
import pwd
import shutil
import subprocess
import sys
import tempfile

from PIL import Image

from stick_support import (TEMPLATE, TITLE, archive_entry, in_private_mounts,
                           make_archive_only_catalogue, mount_tmpfs, opens_archive_template, run)
from session import Session, write_medium  # noqa: E402

MAGENTA = (255, 0, 255)
LANDSCAPE = (480, 280, 800, 510)  # the frame of a landscape preview in the window


def make_medium(folder, built):
    os.makedirs(os.path.join(folder, "shots"))
    make_archive_only_catalogue(folder)
    for name in ("vorlagen.dat", "quer.bmp", "hoch.bmp"):
        shutil.copy(os.path.join(built, name), folder)
    Image.new("RGB", (400, 280), MAGENTA).save(
        os.path.join(folder, "shots", TEMPLATE.replace(".ods", ".png")))


def magenta_in_frame(session, shot):
    return sum(1 for p in session.crop(shot, LANDSCAPE).getdata() if p == MAGENTA) > 10000


def main():
    in_private_mounts()
    built = os.path.dirname(os.path.abspath(sys.argv[1]))
    build = os.path.dirname(built)
    expected = archive_entry(os.path.join(built, "vorlagen.dat"))
    work = tempfile.mkdtemp(prefix="start-e2e-installed-")
    try:
        prefix = os.path.join(work, "prefix")
        run("cmake", "--install", build, "--prefix", prefix, stdout=subprocess.DEVNULL)
        start = os.path.join(prefix, "bin", "start")
        medium = os.path.join(work, "Kurs Medium")
        make_medium(medium, built)
        elsewhere = os.path.join(work, "elsewhere")
        os.makedirs(elsewhere)

        session = Session([start, medium], elsewhere, title=TITLE.decode(), recorded=("*.ods",))
        try:
            session.click(80, 110)
            session.wait_screen(lambda shot: magenta_in_frame(session, shot), "the preview")
            opens_archive_template(session, expected)
            session.exit_with_beenden()
        finally:
            session.close()

        # The menu entry: no medium named and none mounted: it asks for the folder; Escape
        # there ends the program without a window.
        mount_tmpfs("/media")
        session = Session(start, elsewhere, title=None)
        try:
            dialog = session.wait(session.shown_windows, "the folder dialog")[0]
            session.screenshot("folder.png")
            session.answer_box(dialog, "Escape")
            assert session.app.wait(timeout=30) == 0, "cancelling the question is no failure"
            assert not session.xdotool("search", "--name", f"^{TITLE.decode()}$").strip()
        finally:
            session.close()

        # Two mounted media to choose from.
        user = pwd.getpwuid(os.getuid()).pw_name
        for label, title in (("ALPHA", b"Medium Alpha"), ("BETA", b"Medium Beta")):
            folder = os.path.join("/media", user, label)
            os.makedirs(folder)
            write_medium(folder, b"Vorlagen\r\n", options=b"Title=" + title + b"\r\n")
        session = Session(start, elsewhere, title=None)
        try:
            dialog = session.wait(session.shown_windows, "the list of media")[0]
            session.screenshot("choice.png")
            session.answer_box(dialog, "Down")
            session.key("Return")
            session.wait(lambda: session.xdotool("search", "--name", "^Medium Beta$").strip(),
                         "the chosen medium's window")
        finally:
            session.close()
        print("3 passed, 0 failed")
    finally:
        subprocess.run(["umount", "-R", "/media"], stderr=subprocess.DEVNULL)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
