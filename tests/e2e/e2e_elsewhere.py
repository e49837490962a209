#!/usr/bin/python3
"""End to end under Xvfb: started from an empty folder elsewhere, as a file manager or a
launcher starts it, the program shows the medium that lies beside it."""
import os
import shutil
import sys
import tempfile

from session import Session, dark_pixels, write_medium

TREE_TEXT = (20, 101, 200, 160)


def main():
    built = os.path.dirname(os.path.abspath(sys.argv[1]))
    medium = tempfile.mkdtemp(prefix="start-e2e-medium-")
    elsewhere = tempfile.mkdtemp(prefix="start-e2e-elsewhere-")
    for name in ("start", "libfrom.so.1"):
        shutil.copy2(os.path.join(built, name), medium)
    # The title comes from start.inf, which is read only after tree.dat and tips.rtf loaded.
    write_medium(medium, b"Finanzen\r\n Abo [Abo.xls]\r\n", options=b"Title=Beside The Program\r\n")
    session = Session(os.path.join(medium, "start"), elsewhere, title="Beside The Program")
    try:
        assert dark_pixels(session.screenshot("tree.png"), TREE_TEXT) > 30, "no tree text"
        assert os.listdir(elsewhere) == [], "the program wrote into the folder it was started in"
        session.exit_with_beenden()
        print("1 passed, 0 failed")
    finally:
        session.close()
        shutil.rmtree(medium, ignore_errors=True)
        shutil.rmtree(elsewhere, ignore_errors=True)


if __name__ == "__main__":
    main()
