#!/usr/bin/python3
"""End to end under Xvfb: a damaged entry of vorlagen.dat double-clicked in the real program.

An archive made by zip holds a good template, a deflated one and a stored one whose CRC-32 was
changed afterwards. A double-click on either damaged entry shows the error box with
"Stream-Lesefehler" (read as a screen reader reads it), writes no copy and opens nothing; the
good one still opens."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile

from session import Session, private_accessibility_bus, write_medium

ROW_HEIGHT, FIRST_ROW = 13, 101
TEXT = b"Kosten;Miete;Strom;Summe\r\n" * 400


def make_archive(folder):
    """vorlagen.dat by zip: Gut and Kaputt deflated, Roh stored; then the CRC-32 of Kaputt and
    Roh is changed in their local headers and central directory records alike."""
    work = tempfile.mkdtemp(prefix="start-e2e-zip-")
    for name in ("Gut.startrec", "Kaputt.startrec", "Roh.startrec"):
        with open(os.path.join(work, name), "wb") as f:
            f.write(name.encode() + b"\n" + TEXT)
    archive = os.path.join(folder, "vorlagen.dat")
    subprocess.run(["zip", "-q", "-X", archive, "Gut.startrec", "Kaputt.startrec"], cwd=work,
                   check=True)
    subprocess.run(["zip", "-q", "-X", "-0", archive, "Roh.startrec"], cwd=work, check=True)
    shutil.rmtree(work)
    with zipfile.ZipFile(archive) as z:
        infos = {i.filename: i for i in z.infolist()}
        directory = z.start_dir
    assert infos["Kaputt.startrec"].compress_type == zipfile.ZIP_DEFLATED
    assert infos["Roh.startrec"].compress_type == zipfile.ZIP_STORED
    with open(archive, "r+b") as f:
        data = bytearray(f.read())
        records, at = {}, directory
        while data[at:at + 4] == b"PK\x01\x02":
            name_length, extra, comment = struct.unpack_from("<HHH", data, at + 28)
            records[data[at + 46:at + 46 + name_length].decode()] = at
            at += 46 + name_length + extra + comment
        for name in ("Kaputt.startrec", "Roh.startrec"):
            for crc_at in (infos[name].header_offset + 14, records[name] + 16):
                struct.pack_into("<I", data, crc_at, infos[name].CRC ^ 0x00010000)
        f.seek(0)
        f.write(data)
    with zipfile.ZipFile(archive) as z:
        assert z.testzip() == "Kaputt.startrec", "the CRC was not changed as planned"


def box_text(session, box):
    """The texts a screen reader finds in the program's box."""
    import pyatspi

    def texts(node, depth=0):
        if node is None or depth > 8:
            return []
        found = [node.name] if node.getRoleName() == "label" and node.name else []
        for i in range(node.childCount):
            found += texts(node.getChildAtIndex(i), depth + 1)
        return found

    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == session.app.pid:
            return [t for i in range(app.childCount) for t in texts(app.getChildAtIndex(i))]
    return []


def main():
    launcher = private_accessibility_bus()
    built = os.path.dirname(os.path.abspath(sys.argv[1]))
    medium = tempfile.mkdtemp(prefix="start-e2e-damaged-")
    for name in ("start", "libfrom.so.1"):
        shutil.copy2(os.path.join(built, name), medium)
    make_archive(medium)
    write_medium(medium, b"Vorlagen\r\n Gut [Gut.startrec]\r\n Kaputt [Kaputt.startrec]\r\n"
                 b" Roh [Roh.startrec]\r\n")
    session = Session(os.path.join(medium, "start"), medium)
    copies = os.path.join(session.home, "programme", "mustervorlagen")
    try:
        for row, what in ((2, "the deflated entry"), (3, "the stored entry")):
            session.click(80, FIRST_ROW + ROW_HEIGHT * row + ROW_HEIGHT // 2, repeat=2)
            box = session.wait(session.shown_windows, f"the error box for {what}")[0]
            session.wait(lambda: "Stream-Lesefehler." in box_text(session, box),
                         f"Stream-Lesefehler in the box for {what}, not {box_text(session, box)}")
            session.answer_box(box)
            session.wait(lambda: not session.shown_windows(), f"the box for {what} to close")

        # The good entry opens, after the damaged ones: had either been opened, the recorder
        # would have been started before this one.
        session.click(80, FIRST_ROW + ROW_HEIGHT + ROW_HEIGHT // 2, repeat=2)
        good = os.path.join(copies, "Gut.startrec")
        session.wait(lambda: session.opened_documents() == [good], "only the good entry opened")
        assert sorted(os.listdir(copies)) == ["Gut.startrec"], os.listdir(copies)
        session.exit_with_beenden()
        print("1 passed, 0 failed")
    finally:
        session.close()
        launcher.terminate()
        launcher.wait()
        shutil.rmtree(medium, ignore_errors=True)


if __name__ == "__main__":
    main()
