#!/usr/bin/python3
"""Makes the hostile media files of tests/hostile: damaged, deceptive and oversized archives,
pictures and frames. Run with /usr/bin/python3 (PIL); the files are committed."""
import io
import os
import random
import struct
import subprocess
import tempfile
import zipfile
import zlib

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
JUNK = random.Random(9).randbytes(4096)


def put(sub, name, data):
    os.makedirs(os.path.join(HERE, sub), exist_ok=True)
    with open(os.path.join(HERE, sub, name), "wb") as f:
        f.write(data)


# --- archives -------------------------------------------------------------------------------

def local_header(name, data, method=0, flags=0):
    return struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, flags, method, 0, 0, zlib.crc32(data),
                       len(data), len(data), len(name), 0) + name


def central_record(name, data, offset, method=0, flags=0, size=None):
    size = len(data) if size is None else size
    return struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, flags, method, 0, 0,
                       zlib.crc32(data), size, size, len(name), 0, 0, 0, 0, 0, offset) + name


def end_record(count, directory_size, directory_offset):
    return struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, count, count, directory_size,
                       directory_offset, 0)


def hand_made(entries):
    """entries: (name, data, offset-or-None); None places a new local header, an offset reuses
    the local header at that offset."""
    body, records = b"", b""
    for name, data, offset in entries:
        if offset is None:
            offset = len(body)
            body += local_header(name, data) + data
        records += central_record(name, data, offset)
    return body + records + end_record(len(entries), len(records), len(body))


def archives():
    inner = local_header(b"inner.txt", b"inner bytes") + b"inner bytes"
    outer = local_header(b"outer.txt", inner) + inner
    records = (central_record(b"outer.txt", inner, 0) +
               central_record(b"inner.txt", b"inner bytes", len(local_header(b"outer.txt", inner))))
    # outer.txt holds inner.txt whole: reading outer means reading inner's bytes a second time.
    put("archives", "overlap_nested.zip", outer + records + end_record(2, len(records), len(outer)))
    # Two names for one local header and one stream: the trick of non-recursive zip bombs.
    put("archives", "overlap_shared.zip",
        hand_made([(b"first.txt", b"shared bytes", None), (b"second.txt", b"shared bytes", 0)]))

    text = b"Vorlage\r\n" * 20
    # Method 99 (AES) with the encryption flag, and a method no reader knows.
    for name, method, flags in (("unknown_method.zip", 97, 0), ("aes_flagged.zip", 99, 1)):
        body = local_header(b"Abo.startrec", text, method, flags) + text
        record = central_record(b"Abo.startrec", text, 0, method, flags)
        put("archives", name, body + record + end_record(1, len(record), len(body)))

    with tempfile.TemporaryDirectory() as work:
        with open(os.path.join(work, "Abo.startrec"), "wb") as f:
            f.write(text)
        subprocess.run(["zip", "-q", "-P", "geheim", "encrypted.zip", "Abo.startrec"], cwd=work,
                       check=True)
        with open(os.path.join(work, "encrypted.zip"), "rb") as f:
            put("archives", "encrypted.zip", f.read())

    # Names a medium may carry: climbing out, control characters, a leading dash, files that
    # would run if anything executed them.
    names = io.BytesIO()
    with zipfile.ZipFile(names, "w") as z:
        z.writestr("../../Flucht.startrec", b"climbed")
        z.writestr("Steuer\x01zeichen.startrec", b"control")
        z.writestr("-rf.startrec", b"dash")
        z.writestr("Start.desktop",
                   b"[Desktop Entry]\nType=Application\nName=x\nExec=touch "
                   b"/tmp/start-hostile-marker\n")
        z.writestr(zipfile.ZipInfo("run.sh"), b"#!/bin/sh\ntouch /tmp/start-hostile-marker\n")
    put("archives", "names.zip", names.getvalue())

    whole = io.BytesIO()
    with zipfile.ZipFile(whole, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("Abo.startrec", text * 50)
    put("archives", "truncated.zip", whole.getvalue()[: len(whole.getvalue()) // 2])
    put("archives", "zero_bytes.zip", b"")
    put("archives", "junk.zip", JUNK)


def damaged_entries():
    """damaged.zip: an entry whose CRC is wrong, one whose deflate stream was cut in half (its
    sizes say so), and a truly empty one; every header agrees with the others."""
    text = bytes(range(256)) * 4
    squeeze = zlib.compressobj(9, zlib.DEFLATED, -15)
    deflated = squeeze.compress(text) + squeeze.flush()
    cut = deflated[: len(deflated) // 2]
    entries = [(b"Abo.startrec", text, zlib.crc32(text) ^ 1, len(text), 0),
               (b"Brief.startrec", cut, zlib.crc32(text), len(text), 8),
               (b"Leer.startrec", b"", 0, 0, 0)]
    body, records = b"", b""
    for name, stored, crc, size, method in entries:
        fields = struct.pack("<HHHHHIIIH", 20, 0, method, 0, 0, crc, len(stored), size, len(name))
        records += (struct.pack("<IH", 0x02014B50, 20) + fields +
                    struct.pack("<HHHHII", 0, 0, 0, 0, 0, len(body)) + name)
        body += struct.pack("<I", 0x04034B50) + fields + struct.pack("<H", 0) + name + stored
    put("archives", "damaged.zip",
        body + records + end_record(len(entries), len(records), len(body)))


# --- preview pictures -----------------------------------------------------------------------

def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, rows, colour_type=2, depth=8):
    ihdr = struct.pack(">IIBBBBB", width, height, depth, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(rows)) +
            chunk(b"IEND", b""))


def pictures():
    good = png(4, 3, b"".join(b"\0" + b"\x80\x10\x10" * 4 for _ in range(3)))
    put("pictures", "good.png", good)
    put("pictures", "truncated.png", good[:40])
    put("pictures", "zero_bytes.png", b"")
    put("pictures", "junk.png", JUNK)
    # A tiny file that declares 60000 × 60000 pixels (10 GB as RGB).
    bomb_rows = zlib.compress(b"\0" * 60001 * 4, 9)
    put("pictures", "huge_declared.png",
        b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR",
                                     struct.pack(">IIBBBBB", 60000, 60000, 8, 2, 0, 0, 0)) +
        chunk(b"IDAT", bomb_rows) + chunk(b"IEND", b""))
    damaged = bytearray(good)
    at = damaged.index(b"IDAT")
    length = struct.unpack(">I", damaged[at - 4:at])[0]
    damaged[at + 4 + length] ^= 0xFF  # first byte of IDAT's CRC
    put("pictures", "idat_crc.png", bytes(damaged))
    # A text chunk after the pixels whose CRC does not match: the file is damaged.
    text = chunk(b"tEXt", b"Titel\0Vorschau")
    text = text[:-4] + bytes(b ^ 0xFF for b in text[-4:])
    put("pictures", "trailing_crc.png", good[:-12] + text + good[-12:])
    # A text chunk announcing 2 GiB, then the file ends.
    put("pictures", "huge_chunk.png",
        good[:33] + struct.pack(">I", 0x7FFFFFFF) + b"tEXt" + b"Kommentar\0" + JUNK[:64])
    put("pictures", "zero_width.png",
        b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 0, 5, 8, 2, 0, 0, 0)) +
        chunk(b"IEND", b""))


# --- frames ---------------------------------------------------------------------------------

def bmp_header(width, height, bits=24, colours=0, data=b""):
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(data), 2835, 2835,
                       colours, 0)
    offset = (14 + len(info) + 4 * colours) & 0xFFFFFFFF
    return struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset) + info


def frames():
    out = io.BytesIO()
    Image.new("RGB", (30, 21), (10, 200, 30)).save(out, "BMP")
    good = out.getvalue()
    put("frames", "good.bmp", good)
    put("frames", "truncated_header.bmp", good[:30])
    put("frames", "truncated_pixels.bmp", good[: len(good) // 2])
    put("frames", "zero_bytes.bmp", b"")
    put("frames", "junk.bmp", JUNK)
    put("frames", "huge_declared.bmp", bmp_header(200000, 200000) + JUNK[:256])
    put("frames", "palette_overflow.bmp", bmp_header(4, 4, 8, 0x7FFFFFFF) + JUNK[:256])
    put("frames", "zero_width.bmp", bmp_header(0, 10) + JUNK[:64])


if __name__ == "__main__":
    archives()
    damaged_entries()
    pictures()
    frames()
