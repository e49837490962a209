"""Shared pieces of the stick tests: a laid-out medium, a private mount namespace, and a
medium whose one template lies only in its archive."""
import os
import subprocess
import sys
import zipfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from session import DEADLINE, SOURCE, wait_for, write_medium  # noqa: E402

TITLE = b"E2E Stick"
TEMPLATE = "Ausgab03.ods"


def in_private_mounts():
    """Runs this script again in a mount namespace of its own (as root: the mounts a test
    makes are gone with it), unless it runs in one already."""
    if os.environ.get("START_TEST_PRIVATE_MOUNTS") != "1":
        os.environ["START_TEST_PRIVATE_MOUNTS"] = "1"
        os.execvp("unshare", ["unshare", "--mount", "--propagation", "private",
                              sys.executable, *sys.argv])


def run(*command, **kwargs):
    return subprocess.run(command, check=True, **kwargs)


def mount_tmpfs(folder):
    os.makedirs(folder, exist_ok=True)
    run("mount", "-t", "tmpfs", "tmpfs", folder)


def bind(source, target, *options):
    """Mounts `source` at `target`, then makes it read-only or noexec as `options` ask."""
    os.makedirs(target, exist_ok=True)
    run("mount", "--bind", source, target)
    if options:
        run("mount", "-o", ",".join(("remount", "bind", *options)), target)


def archive_entry(archive):
    with zipfile.ZipFile(archive) as z:
        return z.read(TEMPLATE)


def make_archive_only_catalogue(medium):
    """Replaces the medium's start-up files with a catalogue whose one template lies only in
    vorlagen.dat."""
    write_medium(medium, f"Ausgaben [{TEMPLATE}]\r\n".encode(),
                 options=b"Title=" + TITLE + b"\r\n")


def opens_archive_template(session, expected):
    """Double-clicks the one entry and checks the recorder got the copy in the home folder's
    mustervorlagen, with the archive entry's bytes."""
    session.click(80, 110, repeat=2)
    record = os.path.join(session.base, "record")
    session.wait(lambda: os.path.exists(record), "the recorder")
    with open(record, "rb") as f:
        opened = f.read().split(b"\n")[0]  # a path in host bytes, maybe not UTF-8
    copy = os.path.join(os.fsencode(session.home), b"programme", b"mustervorlagen",
                        TEMPLATE.encode())
    assert opened == copy, f"recorder got {opened!r}, expected {copy!r}"
    with open(copy, "rb") as f:
        assert f.read() == expected, "copy differs from the archive's entry"


def end_with_beenden(session):
    """Clicks Beenden and waits until the start window is gone (the program may not be the
    session's own process, as when a launcher started it)."""
    session.click(690, 204)
    wait_for(lambda: not session.xdotool("search", "--name", f"^{TITLE.decode()}$").strip(),
             DEADLINE, "the start window to close")


__all__ = ["SOURCE", "DEADLINE"]
