#!/usr/bin/python3
"""Writes the benchmark inputs into the folder given: a 300 x 210 preview, a 4000 x 3000 RGBA
screenshot, archives of 1,000 and 100,000 entries and one with a 100 MB deflated entry."""
import os
import random
import sys
import zipfile

from PIL import Image, ImageDraw

out = sys.argv[1]
os.makedirs(out, exist_ok=True)
rnd = random.Random(7)


def path(name):
    return os.path.join(out, name)


if not os.path.exists(path("preview.png")):
    im = Image.new("RGB", (300, 210))
    im.putdata([((x + rnd.randrange(24)) % 256, (y * 2 + rnd.randrange(24)) % 256,
                 (x ^ y) % 256) for y in range(210) for x in range(300)])
    im.save(path("preview.png"))

if not os.path.exists(path("screenshot.png")):
    im = Image.new("RGBA", (4000, 3000), (236, 236, 236, 255))
    d = ImageDraw.Draw(im)
    for i in range(300):
        x, y = rnd.randrange(3800), rnd.randrange(2850)
        w, h = rnd.randrange(40, 900), rnd.randrange(20, 600)
        d.rectangle([x, y, x + w, y + h], fill=(rnd.randrange(256), rnd.randrange(256),
                                                 rnd.randrange(256), 255), outline=(0, 0, 0, 255))
    for i in range(6000):
        x, y = rnd.randrange(3900), rnd.randrange(2990)
        d.text((x, y), "Vorlage %d Ausgaben monatlich" % i, fill=(20, 20, 20, 255))
    im.save(path("screenshot.png"))

for count in (1000, 100000):
    name = path("archive_%d.zip" % count)
    if not os.path.exists(name):
        with zipfile.ZipFile(name, "w", zipfile.ZIP_STORED) as z:
            for i in range(count):
                z.writestr("Vorlagen/Gruppe%03d/Vorlage%06d.xls" % (i % 500, i), b"x")

if not os.path.exists(path("big.zip")):
    words = [b"Ausgaben", b"monatliche", b"Vorlage", b"Euro", b"Tabelle", b"Summe", b"Zeile"]
    lines = [b" ".join(rnd.choice(words) for _ in range(8)) + b" %d\n" % rnd.randrange(10**9)
             for _ in range(20000)]
    block = b"".join(lines)
    data = (block * (100_000_000 // len(block) + 1))[:100_000_000]
    with zipfile.ZipFile(path("big.zip"), "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("big.txt", data)
