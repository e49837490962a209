#!/usr/bin/python3
"""Writes a medium of N template entries into the folder given: tree.dat (a heading every 100
entries), start.inf, tips.rtf, frames, vorlagen.dat with all N templates (none lies as a file),
and a 300 x 210 preview in shots/ for the first P templates (links to one picture, each
decoded on its own)."""
import os
import sys
import zipfile

from PIL import Image

out, count, previews = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
done = os.path.join(out, "done")
if os.path.exists(done):
    sys.exit(0)
os.makedirs(os.path.join(out, "shots"), exist_ok=True)


def name(i):
    return "T%06d.txt" % i


with open(os.path.join(out, "tree.dat"), "w", newline="") as tree:
    for i in range(count):
        if i % 100 == 0:
            tree.write("Gruppe %d\r\n" % (i // 100))
        tree.write("\tVorlage %d [%s]\r\n" % (i, name(i)))
with open(os.path.join(out, "start.inf"), "w", newline="") as inf:
    inf.write("Title=Benchmark\r\n")
with open(os.path.join(out, "tips.rtf"), "w") as tips:
    tips.write("{\\rtf1\\ansi Tipps}")
Image.new("RGB", (300, 210), (255, 255, 255)).save(os.path.join(out, "quer.bmp"))
Image.new("RGB", (210, 300), (255, 255, 255)).save(os.path.join(out, "hoch.bmp"))

with zipfile.ZipFile(os.path.join(out, "vorlagen.dat"), "w", zipfile.ZIP_DEFLATED) as archive:
    for i in range(count):
        archive.writestr(name(i), "Vorlage %d\n" % i)

picture = os.path.join(out, "preview.png")
Image.new("RGB", (300, 210), (30, 90, 160)).save(picture)
for i in range(previews):
    os.symlink("../preview.png", os.path.join(out, "shots", name(i)[:-4] + ".png"))
open(done, "w").close()
