#!/usr/bin/python3
"""End to end under Xvfb: any home folder and any program folder name.

A home named with umlauts in UTF-8, and one holding a Latin-1 byte, each under a read-only
parent (as /home is), get the copy of an archive template in HOME/programme/mustervorlagen and
nowhere else; a program folder whose name holds the byte 0xFF, started from another folder,
still finds its archive and opens the template from it. Runs as root in a mount namespace of
its own: the read-only parent is a read-only bind mount.
"""
import os
import shutil
import sys
import tempfile

from stick_support import (archive_entry, bind, in_private_mounts,
                           make_archive_only_catalogue, opens_archive_template, TITLE)
from session import Session  # noqa: E402


def home_under_read_only_parent(work, name):
    """HOME = work/parent/name, writable, in a parent that cannot be written."""
    parent = os.path.join(os.fsencode(work), b"parent")
    os.makedirs(os.path.join(parent, name))
    kept = os.path.join(os.fsencode(work), b"kept-" + name.hex().encode())
    os.makedirs(kept)
    bind(parent, parent, "ro")
    bind(kept, os.path.join(parent, name))
    return parent, os.fsdecode(os.path.join(parent, name))


def main():
    in_private_mounts()
    built = os.path.dirname(os.path.abspath(sys.argv[1]))
    expected = archive_entry(os.path.join(built, "vorlagen.dat"))
    work = tempfile.mkdtemp(prefix="start-e2e-folders-")
    try:
        # Homes: the program beside its medium, as built.
        for name in ("jürgen".encode(), b"j\xfcrgen"):
            medium = tempfile.mkdtemp(prefix="start-e2e-medium-", dir=work)
            make_archive_only_catalogue(medium)
            shutil.copy(os.path.join(built, "start"), medium)
            shutil.copy(os.path.join(built, "libfrom.so.1"), medium)
            shutil.copy(os.path.join(built, "vorlagen.dat"), medium)
            parent, home = home_under_read_only_parent(os.path.join(work, name.hex()), name)
            before = sorted(os.listdir(parent))
            session = Session(os.path.join(medium, "start"), medium, title=TITLE.decode(),
                              recorded=("*.ods",), home=home)
            try:
                opens_archive_template(session, expected)
                assert sorted(os.listdir(parent)) == before, "a folder beside the home"
                session.exit_with_beenden()
            finally:
                session.close()

        # A program folder whose name is not UTF-8, started from elsewhere.
        medium = os.path.join(os.fsencode(work), b"medium\xff")
        os.makedirs(medium)
        for name in ("start", "libfrom.so.1", "vorlagen.dat"):
            shutil.copy(os.path.join(built, name), os.path.join(medium, name.encode()))
        make_archive_only_catalogue(os.fsdecode(medium))
        elsewhere = os.path.join(work, "elsewhere")
        os.makedirs(elsewhere)
        session = Session(os.fsdecode(os.path.join(medium, b"start")), elsewhere,
                          title=TITLE.decode(), recorded=("*.ods",))
        try:
            opens_archive_template(session, expected)
            session.exit_with_beenden()
        finally:
            session.close()
        print("3 passed, 0 failed")
    finally:
        os.system(f"umount -R {work}/* 2>/dev/null")
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
