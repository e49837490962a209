#!/usr/bin/python3
"""End to end under Xvfb: a template that exists only in the archive beside the program.

The real `start` runs in a medium folder whose catalogue names Ausgab03.ods, which is not there
as a file but is in the demo medium's vorlagen.dat beside the program. A double-click on the
entry must write ~/programme/mustervorlagen/Ausgab03.ods with the entry's bytes and hand exactly
that path to the desktop's application for the type: the recorder.
"""
import os
import shutil
import sys
import tempfile
import zipfile

from session import Session, write_medium


def main():
    start = sys.argv[1]
    archive = os.path.join(os.path.dirname(os.path.abspath(start)), "vorlagen.dat")
    assert os.path.isfile(archive), f"{archive} missing: build the demo_medium target"
    with zipfile.ZipFile(archive) as z:
        expected = z.read("Ausgab03.ods")

    medium = tempfile.mkdtemp(prefix="start-e2e-archive-")
    write_medium(medium, b"Ausgaben, monatliche (Euro/sfr/DM) [Ausgab03.ods]\r\n",
                 options=b"Title=E2E Archiv\r\n")
    # The first click selects the entry and shows its preview in the demo's frame.
    programs = os.path.dirname(os.path.abspath(start))
    for frame in ("quer.bmp", "hoch.bmp"):
        shutil.copy(os.path.join(programs, frame), medium)
    session = Session(start, medium, title="E2E Archiv", recorded=("*.ods",))
    try:
        session.click(80, 110, repeat=2)  # the one entry: the tree's first row
        opened = session.recorded()
        copy = os.path.join(session.home, "programme", "mustervorlagen", "Ausgab03.ods")
        assert opened == copy, f"recorder got {opened!r}, expected {copy!r}"
        with open(copy, "rb") as f:
            assert f.read() == expected, "copy differs from the archive's entry"
        assert not os.path.exists(os.path.join(medium, "Ausgab03.ods"))

        session.exit_with_beenden()
        print("1 passed, 0 failed")
    finally:
        session.close()


if __name__ == "__main__":
    main()
