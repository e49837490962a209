#!/usr/bin/python3
"""End to end: the medium that tools/lay-out-medium makes, as a recipient gets it on a stick.

The medium is laid out from this build, copied into a FAT32 image with mtools (every name must
arrive: no two differ only in letter case) and read back through fusefat; the copy taken off
the stick has no exec bit anywhere. Under Xvfb it then starts, each time from another folder,
and opens a template that lies only in its archive:
- through `sh autorun.sh`, the program through the dynamic loader;
- through Start.desktop as GIO's DesktopAppInfo.launch starts it (file managers), from a folder
  named with blanks, quotes, $ and umlauts;
- through Start.desktop with `gio launch`, `dex` and `gtk-launch`, the medium mounted where
  desktops mount media (these launchers do not tell it where it lies);
- on a noexec mount, through a copy of the program in the user's cache, reused the next time;
  where the cache allows no program either, it says what to do.
Runs as root in a mount namespace of its own.
"""
import filecmp
import os
import pwd
import shlex
import shutil
import subprocess
import sys
import tempfile

from stick_support import (TITLE, archive_entry, bind, end_with_beenden,
                           in_private_mounts, make_archive_only_catalogue, mount_tmpfs,
                           opens_archive_template, run, SOURCE)
from session import Session  # noqa: E402


def lay_out(build, out):
    run(os.path.join(SOURCE, "tools", "lay-out-medium"), build, out, stdout=subprocess.DEVNULL)
    assert not os.path.exists(os.path.join(out, "Start")), "a launcher named like the program"


def through_fat(medium, work):
    """The medium copied onto a FAT32 image and off it again with mtools; fusefat shows the
    same files with the same bytes."""
    image = os.path.join(work, "stick.img")
    with open(image, "wb") as f:
        f.truncate(96 << 20)
    run("mkfs.fat", "-F", "32", "-n", "STICK", image, stdout=subprocess.DEVNULL)
    run("mcopy", "-s", "-i", image, *[os.path.join(medium, n) for n in os.listdir(medium)], "::/")
    mounted = os.path.join(work, "fat")
    os.makedirs(mounted)
    run("fusefat", "-o", "ro", image, mounted, stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL)
    try:
        for folder, _, files in os.walk(medium):
            relative = os.path.relpath(folder, medium)
            shown = {n.lower(): n for n in os.listdir(os.path.join(mounted, relative))}
            for name in files:
                # fusefat shows a short name written in lower case in upper case.
                assert name.lower() in shown, f"{relative}/{name} did not arrive on FAT"
                assert filecmp.cmp(os.path.join(folder, name),
                                   os.path.join(mounted, relative, shown[name.lower()]),
                                   shallow=False), f"{relative}/{name} differs on FAT"
    finally:
        run("fusermount", "-u", mounted)
    copy = os.path.join(work, "Kurs \"Vorlagen\" $HOME & Bücher")
    os.makedirs(copy)
    run("mcopy", "-s", "-n", "-i", image, "::/*", copy)
    for folder, _, files in os.walk(copy):
        for name in files:
            os.chmod(os.path.join(folder, name), 0o644)
    return copy


def started(command, cwd, **kwargs):
    return Session(command, cwd, title=TITLE.decode(), recorded=("*.ods",), **kwargs)


def launched(launcher, cwd):
    """The program started by a launcher that ends at once: the session keeps a process of its
    own while the window lives."""
    return started(["sh", "-c", launcher + ' && exec sleep 600', "sh"], cwd)


def opens_and_ends(session, expected):
    try:
        opens_archive_template(session, expected)
        end_with_beenden(session)
    finally:
        session.close()


def main():
    in_private_mounts()
    build = os.path.dirname(os.path.dirname(os.path.abspath(sys.argv[1])))
    work = tempfile.mkdtemp(prefix="start-e2e-stick-")
    try:
        laid_out = os.path.join(work, "laid-out")
        lay_out(build, laid_out)
        expected = archive_entry(os.path.join(laid_out, "vorlagen.dat"))
        medium = through_fat(laid_out, work)
        make_archive_only_catalogue(medium)
        elsewhere = os.path.join(work, "elsewhere")
        os.makedirs(elsewhere)

        session = started(["sh", os.path.join(medium, "autorun.sh")], elsewhere)
        try:
            opens_archive_template(session, expected)
            session.exit_with_beenden()
        finally:
            session.close()

        # As file managers launch it: GIO knows the launcher's path.
        gio_launch = ("/usr/bin/python3 -c 'import sys; from gi.repository import Gio; "
                      "Gio.DesktopAppInfo.new_from_filename(sys.argv[1]).launch([], None)' ")
        opens_and_ends(launched(gio_launch + shlex.quote(os.path.join(medium, "Start.desktop")),
                                elsewhere), expected)

        # Where a desktop mounts a stick; these launchers tell the launcher nothing of its place.
        mount_tmpfs("/media")
        mounted = "/media/" + pwd.getpwuid(os.getuid()).pw_name + "/STICK"
        bind(medium, mounted, "ro")
        desktop = shlex.quote(os.path.join(mounted, "Start.desktop"))
        for launcher in ("gio launch " + desktop, "dex " + desktop,
                         'mkdir -p "$XDG_DATA_HOME/applications" && cp ' + desktop +
                         ' "$XDG_DATA_HOME/applications/start-stick.desktop" && '
                         "gtk-launch start-stick"):
            opens_and_ends(launched(launcher, elsewhere), expected)

        # A mount that allows no program: the copy in the cache runs, and is kept for next time.
        run("mount", "-o", "remount,bind,ro,noexec", mounted)
        cache = os.path.join(work, "cache")
        for attempt in range(2):
            session = started(["env", "XDG_CACHE_HOME=" + cache, "sh",
                               os.path.join(mounted, "autorun.sh")], elsewhere)
            try:
                opens_archive_template(session, expected)
                session.exit_with_beenden()
            finally:
                session.close()
            copies = os.listdir(os.path.join(cache, "start-medium"))
            assert len(copies) == 1, f"cache holds {copies}"

        # Where the cache allows no program either, the launcher says what to do, and ends.
        blocked = os.path.join(work, "blocked-cache")
        mount_tmpfs(blocked)
        run("mount", "-o", "remount,noexec", blocked)
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        said = subprocess.run(["sh", os.path.join(mounted, "autorun.sh")], cwd=elsewhere,
                              env=dict(env, XDG_CACHE_HOME=blocked), capture_output=True,
                              text=True, timeout=120)
        assert said.returncode == 0, said
        assert "lassen sich keine Programme starten" in said.stderr, said.stderr
        print("7 passed, 0 failed")
    finally:
        subprocess.run(["umount", "-R", "/media"], stderr=subprocess.DEVNULL)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
