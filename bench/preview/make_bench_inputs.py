#!/usr/bin/python3
"""Writes the preview benchmark's medium: argv[1] is the program's folder (previews go to its
"shots"), argv[2] the medium folder (catalogue, options, frames, template files).

Previews: a 300 x 210 picture and a 4000 x 3000 RGBA screenshot (the library scales it down),
each under two names so that a selection can move between two entries of the same picture;
and a catalogue of 2,000 entries whose previews cycle through landscape, portrait and grey."""
import os
import random
import sys

from PIL import Image, ImageDraw

program, medium = sys.argv[1], sys.argv[2]
shots = os.path.join(program, "shots")
os.makedirs(shots, exist_ok=True)
os.makedirs(medium, exist_ok=True)
rnd = random.Random(7)
ENTRIES = 2000


def made(path):
    return os.path.exists(path)


def shot(name):
    return os.path.join(shots, name)


if not made(shot("preview.png")):
    im = Image.new("RGB", (300, 210))
    im.putdata([((x + rnd.randrange(24)) % 256, (y * 2 + rnd.randrange(24)) % 256,
                 (x ^ y) % 256) for y in range(210) for x in range(300)])
    im.save(shot("preview.png"))
    im.transpose(Image.Transpose.TRANSPOSE).save(shot("portrait.png"))
    im.convert("L").save(shot("grey.png"))

if not made(shot("screenshot.png")):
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
    im.save(shot("screenshot.png"))


def link(target, name):
    if not os.path.lexists(shot(name)):
        os.symlink(target, shot(name))


names = ["PreviewA", "PreviewB", "ShotA", "ShotB"]
for name in names:
    link("screenshot.png" if name.startswith("Shot") else "preview.png", name + ".png")
cycle = ["preview.png", "portrait.png", "grey.png"]
for i in range(ENTRIES):
    link(cycle[i % 3], "V%04d.png" % i)

lines = ["Messung"] + [" %s [%s.xls]" % (n, n) for n in names]
lines += ["Katalog"] + [" Vorlage %d, lang genug fuer eine Zeile [V%04d.xls]" % (i, i)
                        for i in range(ENTRIES)]
with open(os.path.join(medium, "tree.dat"), "wb") as f:
    f.write(("\r\n".join(lines) + "\r\n").encode("cp1252"))
with open(os.path.join(medium, "tips.rtf"), "wb") as f:
    f.write(b"Tipps")
with open(os.path.join(medium, "start.inf"), "wb") as f:
    f.write(b"Title=Messung\r\nfullexpand\r\n")
for name in names + ["V%04d" % i for i in range(ENTRIES)]:
    open(os.path.join(medium, name + ".xls"), "wb").close()
for frame, size in (("quer.bmp", (320, 230)), ("hoch.bmp", (230, 320))):
    Image.new("RGB", size, (200, 180, 40)).save(os.path.join(medium, frame))
