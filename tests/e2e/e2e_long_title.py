#!/usr/bin/python3
"""End to end under Xvfb: a title longer than an X server takes as a window name (17 MiB) is
cut; the window appears, named with the first 1024 characters of the title."""
import shutil
import sys
import tempfile

from session import Session, write_medium

KEPT = 1024


def main():
    medium = tempfile.mkdtemp(prefix="start-e2e-long-title-")
    title = b"Lang" + b"x" * (17 << 20)
    write_medium(medium, b"Vorlagen\r\n", options=b"Title=" + title + b"\r\n")
    session = Session(sys.argv[1], medium, title=title[:KEPT].decode())
    try:
        assert session.names(session.window) == (title[:KEPT].decode(),) * 2
        session.exit_with_beenden()
        print("1 passed, 0 failed")
    finally:
        session.close()
        shutil.rmtree(medium, ignore_errors=True)


if __name__ == "__main__":
    main()
