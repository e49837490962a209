#!/usr/bin/python3
"""Writes the preview fixtures into tests/preview/data: preview PNGs made by PIL and small frame
BMPs made by ImageMagick in the variants real tools write (Windows 3, V5 and OS/2 headers; 24,
32 and 8 bits; ImageMagick writes 8-bit palettes RLE-compressed), with a V4 and a top-down file
derived from them, and files cut short in their pixel data as a broken copy leaves them."""
import os
import struct
import subprocess
import tempfile

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "data")
SHOTS = os.path.join(DATA, "shots")
FRAMES = os.path.join(DATA, "frames")


def png(name, image):
    image.save(os.path.join(SHOTS, name))


def stripes(size, colours, vertical):
    w, h = size
    image = Image.new("RGB", size)
    count = len(colours)
    image.putdata([colours[(x * count // w) if vertical else (y * count // h)]
                   for y in range(h) for x in range(w)])
    return image


def previews():
    rgb = [(255, 0, 0), (0, 255, 0), (0, 0, 255)]
    png("landscape.png", stripes((300, 210), rgb, vertical=True))
    png("portrait.png", stripes((210, 300), rgb, vertical=False))
    png("grey.png", Image.new("L", (300, 210), 77))
    png("small.png", Image.new("RGB", (100, 50), (10, 200, 30)))
    png("square.png", Image.new("RGB", (60, 60), (250, 250, 0)))
    # Larger than 300 x 300: the library scales it down to 300 x 210.
    png("large.png", stripes((900, 630), [(255, 0, 0), (0, 0, 255)], vertical=True))
    # 1-pixel stripes, red and blue, with a pixel each for device pixel ratio 2.
    png("fine.png", stripes((600, 420), [(255, 0, 0), (0, 0, 255)] * 300, vertical=True))
    png("fine_portrait.png", stripes((420, 600), [(255, 0, 0), (0, 0, 255)] * 300,
                                     vertical=False))
    with open(os.path.join(SHOTS, "broken.png"), "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + b"not really a picture" * 4)


def convert(source, target, *options):
    subprocess.run(["convert", source, *options, target], check=True)


def marked():
    """40 x 8: red above, blue below, white top-left, green bottom-right, 40 greys in row 2."""
    image = Image.new("RGB", (40, 8))
    for y in range(8):
        for x in range(40):
            image.putpixel((x, y), (255, 0, 0) if y < 4 else (0, 0, 255))
    for x in range(40):
        image.putpixel((x, 2), (100 + x,) * 3)
    image.putpixel((0, 0), (255, 255, 255))
    image.putpixel((39, 7), (0, 255, 0))
    return image


def v5_to_v4(v5):
    """The same picture with the first 108 bytes of its V5 header: a V4 file."""
    info = struct.unpack_from("<I", v5, 14)[0]
    assert info == 124
    offset = struct.unpack_from("<I", v5, 10)[0]
    pixels = v5[offset:]
    header = bytearray(v5[:14 + 108])
    struct.pack_into("<I", header, 14, 108)
    struct.pack_into("<I", header, 10, len(header) + len(v5[14 + 124:offset]))
    body = bytes(header) + v5[14 + 124:offset] + pixels
    return body[:2] + struct.pack("<I", len(body)) + body[6:]


def top_down(bottom_up):
    """The same 24-bit picture stored top row first, marked by a negative height."""
    offset, info, width, height = struct.unpack_from("<IIii", bottom_up, 10)
    assert info == 40 and height > 0
    stride = (width * 3 + 3) & ~3
    rows = [bottom_up[offset + r * stride:offset + (r + 1) * stride] for r in range(height)]
    header = bytearray(bottom_up[:offset])
    struct.pack_into("<i", header, 22, -height)
    return bytes(header) + b"".join(reversed(rows))


def out(name):
    return os.path.join(FRAMES, name)


def variants():
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "marked.png")
        marked().save(source)
        convert(source, "BMP3:" + out("win3_24.bmp"), "-type", "TrueColor")
        convert(source, "BMP:" + out("v5_24.bmp"), "-type", "TrueColor")
        convert(source, "BMP:" + out("v5_32_alpha.bmp"), "-type", "TrueColorAlpha")
        convert(source, "BMP3:" + out("win3_8_palette.bmp"), "-type", "Palette")
        convert(source, "BMP2:" + out("os2_8_palette.bmp"), "-type", "Palette")
        with open(out("v5_24.bmp"), "rb") as f:
            v4 = v5_to_v4(f.read())
        with open(out("v4_24.bmp"), "wb") as f:
            f.write(v4)
        with open(out("win3_24.bmp"), "rb") as f:
            flipped = top_down(f.read())
        with open(out("win3_24_top_down.bmp"), "wb") as f:
            f.write(flipped)


def cut_short():
    """Two files that end halfway into their pixel data: plain rows and RLE."""
    for name, cut in [("win3_24.bmp", "win3_24_cut.bmp"),
                      ("win3_8_palette.bmp", "win3_8_rle_cut.bmp")]:
        with open(out(name), "rb") as f:
            whole = f.read()
        offset = struct.unpack_from("<I", whole, 10)[0]
        with open(out(cut), "wb") as f:
            f.write(whole[: offset + (len(whole) - offset) // 2])


def main():
    os.makedirs(SHOTS, exist_ok=True)
    os.makedirs(FRAMES, exist_ok=True)
    previews()
    variants()
    cut_short()


if __name__ == "__main__":
    main()
