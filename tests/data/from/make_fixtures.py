#!/usr/bin/python3
"""Writes the archive and picture fixtures with independent tools (zip, bsdtar, Python's
zipfile, PIL, ImageMagick) and, for each picture, the pixels PIL itself decodes (*.expect:
width, height, format as little-endian int32, then the packed rows). Run with /usr/bin/python3
from this folder; the outputs are committed."""
import os
import shutil
import struct
import subprocess
import tempfile
import zipfile

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
PNG = os.path.join(HERE, "png")
ZIP = os.path.join(HERE, "zip")


def run(*cmd, cwd=None):
    subprocess.run(cmd, check=True, cwd=cwd)


# ---------------------------------------------------------------- pictures

def base_rgba(w=37, h=23):
    im = Image.new("RGBA", (w, h))
    im.putdata([((x * 7) % 256, (y * 11) % 256, (x * y * 3) % 256,
                 0 if x < 3 else 255 if x > 30 else (x * 13 + y * 5) % 256)
                for y in range(h) for x in range(w)])
    return im


def over_white(c, a):
    return (c * a + 255 * (255 - a) + 127) // 255


def expected(path):
    with open(path, "rb") as f:
        head = f.read(29)
    ctype = head[25]
    im = Image.open(path)
    im.load()
    w, h = im.size
    if ctype in (0, 4):
        if im.mode == "I":
            data = bytes(v >> 8 for v in im.getdata())
        elif im.mode == "LA":
            data = bytes(over_white(v, a) for v, a in im.getdata())
        else:
            rgba = im.convert("RGBA")
            data = bytes(over_white(r, a) for r, g, b, a in rgba.getdata())
        fmt = 1
    else:
        rgba = im.convert("RGBA")
        data = bytes(v for r, g, b, a in rgba.getdata()
                     for v in (over_white(r, a), over_white(g, a), over_white(b, a)))
        fmt = 0
    return w, h, fmt, data


def write_expect(name, w, h, fmt, data):
    with open(os.path.join(PNG, name + ".expect"), "wb") as f:
        f.write(struct.pack("<iii", w, h, fmt) + data)


def pictures():
    os.makedirs(PNG, exist_ok=True)
    rgba = base_rgba()
    rgb = rgba.convert("RGB")
    grey = rgb.convert("L")
    tmp = tempfile.mkdtemp()
    base = os.path.join(tmp, "base.png")
    rgba.save(base)
    basegrey = os.path.join(tmp, "basegrey.png")
    Image.merge("LA", (grey, rgba.getchannel("A"))).save(basegrey)

    made = {
        "pil_rgb": lambda p: rgb.save(p),
        "pil_rgba": lambda p: rgba.save(p),
        "pil_l": lambda p: grey.save(p),
        "pil_la": lambda p: Image.merge("LA", (grey, rgba.getchannel("A"))).save(p),
        "pil_1": lambda p: grey.convert("1").save(p),
        "pil_p": lambda p: rgb.quantize(64).save(p),
        "pil_p_trns": lambda p: rgba.quantize(64, method=Image.Quantize.FASTOCTREE).save(p),
        "pil_l_trns": lambda p: grey.save(p, transparency=int(grey.getpixel((5, 5)))),
        "pil_rgb_trns": lambda p: rgb.save(p, transparency=rgb.getpixel((5, 5))),
        "pil_i16": lambda p: Image.frombytes(
            "I;16", rgb.size, bytes(v for px in grey.getdata() for v in (px * 3 % 256, px))
        ).save(p),
    }
    for name, save in made.items():
        save(os.path.join(PNG, name + ".png"))

    magick = {
        "im_rgb16": [base, "-alpha", "off", "-depth", "16", "PNG48:{}"],
        "im_rgba16": [base, "-depth", "16", "PNG64:{}"],
        "im_ga8": [basegrey, "-define", "png:color-type=4", "-depth", "8", "{}"],
        "im_ga16": [basegrey, "-define", "png:color-type=4", "-depth", "16", "{}"],
        "im_gray2": [basegrey, "-alpha", "off", "-define", "png:color-type=0",
                     "-define", "png:bit-depth=2", "-depth", "2", "{}"],
        "im_gray4": [basegrey, "-alpha", "off", "-define", "png:color-type=0",
                     "-define", "png:bit-depth=4", "-depth", "4", "{}"],
        "im_gray16": [basegrey, "-alpha", "off", "-define", "png:color-type=0",
                      "-depth", "16", "{}"],
        "im_pal4": [base, "-alpha", "off", "-colors", "16", "-define", "png:bit-depth=4",
                    "PNG8:{}"],
        "im_pal_interlaced": [base, "-interlace", "PNG", "PNG8:{}"],
        "im_rgba_interlaced": [base, "-interlace", "PNG", "PNG32:{}"],
        "im_rgb16_interlaced": [base, "-alpha", "off", "-interlace", "PNG", "-depth", "16",
                                "PNG48:{}"],
        "im_gray1_interlaced": [basegrey, "-alpha", "off", "-threshold", "50%",
                                "-define", "png:color-type=0", "-define", "png:bit-depth=1",
                                "-interlace", "PNG", "{}"],
    }
    for name, args in magick.items():
        out = os.path.join(PNG, name + ".png")
        run("convert", *[a.format(out) for a in args])

    for f in sorted(os.listdir(PNG)):
        if f.endswith(".png"):
            write_expect(f[:-4], *expected(os.path.join(PNG, f)))

    # Larger pictures for the scaling: a smooth one compared with PIL's box filter, and flat
    # ones whose scaled colour must stay exactly the same.
    smooth = Image.new("RGB", (640, 480))
    smooth.putdata([(x * 255 // 639, y * 255 // 479, (x + y) * 255 // 1118)
                    for y in range(480) for x in range(640)])
    smooth.save(os.path.join(PNG, "scale_smooth.png"))
    small = smooth.resize((300, 225), Image.BOX)
    write_expect("scale_smooth", 300, 225, 0, small.tobytes())
    for w, h in [(640, 480), (480, 640), (300, 210), (301, 100), (1000, 3), (299, 300)]:
        Image.new("RGB", (w, h), (200, 30, 90)).save(os.path.join(PNG, f"flat_{w}x{h}.png"))
    Image.new("LA", (900, 600), (100, 128)).save(os.path.join(PNG, "flat_la_900x600.png"))
    # Decompression bombs: tiny files whose pictures no preview needs.
    Image.new("1", (20000, 20000)).save(os.path.join(PNG, "bomb_20000x20000.png"))
    Image.new("L", (40000, 2)).save(os.path.join(PNG, "bomb_40000x2.png"))
    shutil.rmtree(tmp)


# ---------------------------------------------------------------- archives

CONTENT = {
    "Abo.xls": b"abo at top",
    "Sub/Abo.xls": b"abo in sub",
    "Sub/Deep/Brief.doc": b"brief deep",
    "Other/Deep/Brief.doc": b"brief other",
    "\u00dcbersicht.txt": b"uebersicht",
    "empty.txt": b"",
    "big.txt": b"".join(b"line %06d of a long template\n" % i for i in range(8000)),
}


def archives():
    os.makedirs(ZIP, exist_ok=True)
    tmp = tempfile.mkdtemp()
    for name, data in CONTENT.items():
        os.makedirs(os.path.join(tmp, os.path.dirname(name)), exist_ok=True)
        with open(os.path.join(tmp, name), "wb") as f:
            f.write(data)
    names = list(CONTENT)
    for out, opts in [("zip_deflate.zip", []), ("zip_stored.zip", ["-0"])]:
        path = os.path.join(ZIP, out)
        if os.path.exists(path):
            os.remove(path)
        run("zip", "-q", "-X", *opts, path, "Sub/", *names, cwd=tmp)
    # Streamed from a pipe, zip writes data descriptors.
    path = os.path.join(ZIP, "zip_stream.zip")
    if os.path.exists(path):
        os.remove(path)
    subprocess.run(["zip", "-q", "-X", "-fd", path, "-"], input=CONTENT["big.txt"], check=True)
    path = os.path.join(ZIP, "bsdtar.zip")
    run("bsdtar", "--format", "zip", "-cf", path, *names, cwd=tmp)
    shutil.rmtree(tmp)

    # ZIP64 records everywhere: Python writes them once its limits are lowered to nothing.
    limits = zipfile.ZIP64_LIMIT, zipfile.ZIP_FILECOUNT_LIMIT
    with zipfile.ZipFile(os.path.join(ZIP, "py_zip64.zip"), "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in CONTENT.items():
            with z.open(name, "w", force_zip64=True) as entry:
                entry.write(data)
        zipfile.ZIP64_LIMIT = zipfile.ZIP_FILECOUNT_LIMIT = 0
    zipfile.ZIP64_LIMIT, zipfile.ZIP_FILECOUNT_LIMIT = limits

    with zipfile.ZipFile(os.path.join(ZIP, "py_methods.zip"), "w") as z:
        z.writestr("bzip2.txt", CONTENT["big.txt"], zipfile.ZIP_BZIP2)
        z.writestr("lzma.txt", CONTENT["big.txt"], zipfile.ZIP_LZMA)
        z.writestr("readme.txt", b"lower case", zipfile.ZIP_DEFLATED)
        z.writestr("README.TXT", b"upper case", zipfile.ZIP_DEFLATED)
        z.writestr("Sub/\u00c4nderung.doc", b"utf8 flagged", zipfile.ZIP_DEFLATED)
        z.writestr("Xbersicht.txt", b"cp437 name", zipfile.ZIP_STORED)
        z.writestr("stored.txt", b"stored bytes for the crc", zipfile.ZIP_STORED)
        z.writestr("bomb.txt", b"declared far too large", zipfile.ZIP_DEFLATED)
        z.writestr("short.txt", b"declared shorter than it is", zipfile.ZIP_DEFLATED)
    damage(os.path.join(ZIP, "py_methods.zip"))

    with open(os.path.join(ZIP, "zip_deflate.zip"), "rb") as f:
        whole = f.read()
    with open(os.path.join(ZIP, "truncated.zip"), "wb") as f:
        f.write(whole[: len(whole) // 2])
    with open(os.path.join(ZIP, "not_a_zip.zip"), "wb") as f:
        f.write(b"this is plain text, not an archive\n" * 10)


def glued_archives():
    """Archives as found in the wild: glued behind other bytes with cat, as a self-extractor
    is (offsets not adjusted), the same adjusted by zip -A, and names differing only in case."""
    stub = (b"#!/bin/sh\necho this stub stands for a self-extractor\nexit 0\n"
            + bytes(range(256)) * 16)
    for source, out in [("zip_deflate.zip", "glued.zip"), ("py_zip64.zip", "glued_zip64.zip")]:
        with open(os.path.join(ZIP, source), "rb") as f:
            archive = f.read()
        with open(os.path.join(ZIP, out), "wb") as f:
            f.write(stub + archive)
    adjusted = os.path.join(ZIP, "glued_adjusted.zip")
    shutil.copy(os.path.join(ZIP, "glued.zip"), adjusted)
    run("zip", "-q", "-A", adjusted)

    tmp = tempfile.mkdtemp()
    for name, data in [("Case.txt", b"capital"), ("case.txt", b"small"),
                       ("A/Brief.doc", b"capital in A"), ("B/brief.doc", b"small in B")]:
        os.makedirs(os.path.join(tmp, os.path.dirname(name)), exist_ok=True)
        with open(os.path.join(tmp, name), "wb") as f:
            f.write(data)
    path = os.path.join(ZIP, "case_twins.zip")
    if os.path.exists(path):
        os.remove(path)
    run("zip", "-q", "-X", "-D", path, "Case.txt", "case.txt", "A/Brief.doc", "B/brief.doc",
        cwd=tmp)
    shutil.rmtree(tmp)


def trailing_archives():
    """The same archives with stray bytes behind their end record, as a transfer or a tool may
    leave them: one newline, and a block of other bytes."""
    stray = {"newline": b"\n", "junk": bytes(range(256)) * 2}
    for source, kind, out in [("zip_deflate.zip", "newline", "trailing.zip"),
                              ("glued.zip", "junk", "glued_trailing.zip"),
                              ("glued_zip64.zip", "newline", "glued_zip64_trailing.zip")]:
        with open(os.path.join(ZIP, source), "rb") as f:
            archive = f.read()
        with open(os.path.join(ZIP, out), "wb") as f:
            f.write(archive + stray[kind])


def damage(path):
    """Hand-made faults on top of a Python-written archive: a name in code page 437 ("Ü" is
    0x9A there), a flipped byte in stored data, a declared size of 3 GiB and one too short."""
    data = bytearray(open(path, "rb").read())
    with zipfile.ZipFile(path) as z:
        infos = {i.filename: i for i in z.infolist()}
    cd = data.rfind(b"PK\x05\x06")
    cd_start = struct.unpack_from("<I", data, cd + 16)[0]
    for i in range(2):
        pos = data.find(b"Xbersicht.txt", cd_start if i else 0)
        data[pos] = 0x9A
    stored = infos["stored.txt"]
    data[stored.header_offset + 30 + len("stored.txt") + 3] ^= 0x20

    def set_size(name, size):
        pos = data.find(b"PK\x01\x02", cd_start)
        while pos >= 0:
            n = struct.unpack_from("<H", data, pos + 28)[0]
            if data[pos + 46:pos + 46 + n] == name.encode():
                struct.pack_into("<I", data, pos + 24, size)
            pos = data.find(b"PK\x01\x02", pos + 4)

    set_size("bomb.txt", 3 << 30)
    set_size("short.txt", 5)
    open(path, "wb").write(data)


if __name__ == "__main__":
    pictures()
    archives()
    glued_archives()
    trailing_archives()
