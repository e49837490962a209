#!/usr/bin/python3
"""Makes the seed corpora of the fuzz targets in fuzz/corpus/<target>/.

Small inputs that reach every branch the formats have: ZIPs from `zip` and zipfile, PNGs from
PngSuite (Debian package libsixel-examples), RTF from pandoc and LibreOffice (tests/data/rtf),
BMPs from PIL and ImageMagick. Run it again only to change the seeds; the files are committed.
"""
import io
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

from PIL import Image

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.dirname(HERE)
CORPUS = os.path.join(HERE, "corpus")
PNGSUITE = "/usr/share/doc/libsixel-examples/examples/images/pngsuite"


def folder(target):
    path = os.path.join(CORPUS, target)
    shutil.rmtree(path, ignore_errors=True)
    os.makedirs(path)
    return path


def put(target, name, data):
    with open(os.path.join(CORPUS, target, name), "wb") as f:
        f.write(data)


def catalogue():
    folder("fuzz_catalogue")
    with open(os.path.join(TOP, "demo/medium/tree.dat"), "rb") as f:
        put("fuzz_catalogue", "demo.dat", f.read())
    cases = {
        "levels.dat": b"Briefe\r\n Privat\r\n  Abo [Abo.csv]\r\n\tGesch\xe4ftlich\r\nRechnen\r\n",
        "first_indented.dat": b"  Oben\n  zu tief\n",
        "bad_level.dat": b"A\n\t\tB\n",
        "mixed_ends.dat": b"A\r B\n\r\n  C\r\r\nD",
        "nul.dat": b"A\n B\x00\n  C\n",
        "bom.dat": b"\xef\xbb\xbfA\n B [x.txt]\n",
        "cp1252.dat": b"\x81\x8d\x8f\x90\x9d \x80 [\xe4.xls]\n \x7f\x01\x1b\n",
        "step_back.dat": b"A\n B\n  C\n   D\n E\nF\n",
        "empty_lines.dat": b"\n\n \n\t\n",
    }
    for name, data in cases.items():
        put("fuzz_catalogue", name, data)


def options():
    folder("fuzz_options")
    with open(os.path.join(TOP, "demo/medium/start.inf"), "rb") as f:
        put("fuzz_options", "demo.inf", f.read())
    cases = {
        "all_keys.inf": b"Title=Vorlagen 2004\r\nPath=D:\\Vorlagen\r\nfullexpand\r\n"
                        b"Doubleclick=off\r\n",
        "shifted.inf": b"; Title=abc\n\xef\xbb\xbfTitle=abc\nPath=\nnofullexpand\n",
        "one_line.inf": b"TITLE=PATH=FULLEXPAND DOUBLECLICK=OFF",
        "nul.inf": b"Title=a\x00Path=b\n",
    }
    for name, data in cases.items():
        put("fuzz_options", name, data)


def rtf():
    folder("fuzz_rtf")
    source = os.path.join(TOP, "tests/data/rtf")
    for name in sorted(os.listdir(source)):
        if name.endswith(".rtf"):
            with open(os.path.join(source, name), "rb") as f:
                data = f.read()
            put("fuzz_rtf", name, data)
    with open(os.path.join(TOP, "demo/medium/tips.rtf"), "rb") as f:
        put("fuzz_rtf", "demo_tips.rtf", f.read())
    png = io.BytesIO()
    Image.new("RGB", (3, 2), (200, 10, 10)).save(png, "PNG")
    cases = {
        "bin_picture.rtf": b"{\\rtf1{\\pict\\pngblip\\picw3\\pich2\\bin" +
                           str(len(png.getvalue())).encode() + b" " + png.getvalue() + b"}}",
        "deep.rtf": b"{\\rtf1" + b"{" * 300 + b"x" + b"}" * 300 + b"}",
        "table.rtf": b"{\\rtf1\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row}",
        "unicode.rtf": b"{\\rtf1\\ansicpg1251\\uc1\\u1046?\\'c6\\f0"
                       b"{\\fonttbl{\\f0\\fcharset2 Symbol;}}\\'61}",
        "plain.txt": b"Keine RTF-Datei\r\n\x81\x8d zwei\n",
    }
    for name, data in cases.items():
        put("fuzz_rtf", name, data)


def png():
    folder("fuzz_png")
    # One of each kind: basic formats, interlacing, odd sizes, filters, transparency,
    # chunk orders and the broken files.
    wanted = ("basn", "basi", "s0", "f0", "tbb", "tbw", "tp0", "tp1", "z0", "oi", "cs", "bg",
              "g0", "ct", "x")
    for root, _dirs, files in os.walk(PNGSUITE):
        for name in sorted(files):
            if name.endswith(".png") and name.startswith(wanted):
                with open(os.path.join(root, name), "rb") as f:
                    put("fuzz_png", name, f.read())
    for name in ("im_rgba16.png", "pil_p_trns.png", "flat_301x100.png"):
        with open(os.path.join(TOP, "tests/data/from/png", name), "rb") as f:
            put("fuzz_png", name, f.read())


def with_lookup(archive, lookup):
    """The archive target's input: the archive, the lookup text, the lookup's length."""
    assert len(lookup) < 64
    return archive + lookup + bytes([len(lookup)])


def zip_tool(files, options):
    with tempfile.TemporaryDirectory() as work:
        content = os.path.join(work, "content")
        for name, data in files.items():
            path = os.path.join(content, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)
        out = os.path.join(work, "a.zip")
        subprocess.run(["zip", "-q", "-r", *options, out, "."], cwd=content, check=True)
        with open(out, "rb") as f:
            return f.read()


def zipfile_made(entries, **kwargs):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", **kwargs) as z:
        for name, data, method in entries:
            info = zipfile.ZipInfo(name)
            info.compress_type = method
            z.writestr(info, data)
    return out.getvalue()


def archive():
    folder("fuzz_archive")
    text = b"Vorlage " * 40
    files = {"Abo.xls": text, "Sub/Tief/Brief.doc": b"\x00\x01" * 100, "Leer.txt": b""}
    put("fuzz_archive", "zip_deflate", with_lookup(zip_tool(files, []), b"Sub\\Brief.doc"))
    put("fuzz_archive", "zip_stored", with_lookup(zip_tool(files, ["-0"]), b"ABO.XLS"))
    put("fuzz_archive", "zip_encrypted",
        with_lookup(zip_tool(files, ["-P", "geheim"]), b"Abo.xls"))
    methods = [("a.txt", text, zipfile.ZIP_STORED), ("b/c.txt", text, zipfile.ZIP_DEFLATED),
               ("d.txt", text, zipfile.ZIP_BZIP2), ("e.txt", text, zipfile.ZIP_LZMA)]
    put("fuzz_archive", "zipfile_methods", with_lookup(zipfile_made(methods), b"D:\\x\\b\\c.txt"))
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as z:
        with z.open("gross.bin", "w", force_zip64=True) as f:
            f.write(b"z" * 1000)
        z.writestr("\u00e4rger/\u00fcbel.txt", b"umlaut")
        z.comment = b"Kommentar"
    put("fuzz_archive", "zipfile_zip64",
        with_lookup(out.getvalue(), "\u00fcbel.txt".encode("cp1252")))
    with open(os.path.join(TOP, "demo/medium/vorlagen.dat"), "rb") as f:
        put("fuzz_archive", "demo", with_lookup(f.read(), b"Ausgab03.ods"))


def bitmap():
    folder("fuzz_bitmap")
    picture = Image.new("RGB", (12, 9), (30, 120, 200))
    for x in range(12):
        picture.putpixel((x, x % 9), (255, 0, 0))
    for mode, name in (("RGB", "pil_24"), ("P", "pil_8"), ("1", "pil_1"), ("L", "pil_grey")):
        out = io.BytesIO()
        picture.convert(mode).save(out, "BMP")
        put("fuzz_bitmap", name + ".bmp", out.getvalue())
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "in.png")
        picture.save(source)
        for options, name in ((["-type", "palette", "-compress", "RLE"], "im_rle8"),
                              (["-define", "bmp:format=bmp3", "-type", "truecolor"], "im_v3"),
                              (["-type", "truecolormatte"], "im_v5_alpha"),
                              (["-define", "bmp:format=bmp2"], "im_os2")):
            out = os.path.join(work, name + ".bmp")
            subprocess.run(["convert", source, *options, out], check=True)
            with open(out, "rb") as f:
                put("fuzz_bitmap", name + ".bmp", f.read())
    put("fuzz_bitmap", "header_only.bmp", b"BM" + bytes(12) + b"\x28\x00\x00\x00")


def from_the_wild():
    """Seeds for files as other programs write them: RTF from real word processors and the
    reader's list, field and symbol cases; archives behind other bytes and names differing in
    case; frames cut short. Added to the folders the functions above fill."""
    writers = os.path.join(TOP, "tests/data/rtf/writers")
    for name in sorted(os.listdir(writers)):
        if name.endswith(".rtf"):
            with open(os.path.join(writers, name), "rb") as f:
                put("fuzz_rtf", "writer_" + name, f.read())
    rtf_cases = {
        "ignorable_known.rtf": b'{\\rtf1 A {\\field{\\*\\fldinst HYPERLINK "http://x"}'
                               b'{\\*\\fldrslt B}} C}',
        "listtext_par.rtf": b"{\\rtf1{\\listtext\\pard{\\tab One}{\\par}}"
                            b"{\\listtext\\pard{\\tab Two}{\\par}}\\pard Three\\par}",
        "symbol_bullets.rtf": b"{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Wingdings;}}"
                              b"\\f0\\u61623?\\f1\\'a7\\'fc}",
        "listtable.rtf": b"{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat3"
                         b"{\\leveltext\\'02\\'00.;}}"
                         b"{\\listlevel\\levelnfc4{\\leveltext\\'03\\'00.\\'01;}}\\listid7}}"
                         b"{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}"
                         b"\\pard\\ls1 A\\par\\pard\\ls1\\ilvl1 B\\par\\pard\\ls1 C\\par}",
        "pn.rtf": b"{\\rtf1\\pard{\\*\\pn\\pnlvlbody\\pnucrm\\pnstart4{\\pntxta )}}A\\par"
                  b"\\pard{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}B\\par}",
        "macrobutton.rtf": b"{\\rtf1{\\field{\\*\\fldinst MACROBUTTON NoMacro [Name]}"
                           b"{\\fldrslt }}\\par}",
    }
    for name, data in rtf_cases.items():
        put("fuzz_rtf", name, data)
    zips = os.path.join(TOP, "tests/data/from/zip")
    for name, lookup in (("glued.zip", b"Sub\\Abo.xls"), ("glued_zip64.zip", b"abo.xls"),
                         ("case_twins.zip", b"case.txt")):
        with open(os.path.join(zips, name), "rb") as f:
            put("fuzz_archive", name[:-4], with_lookup(f.read(), lookup))
    frames = os.path.join(TOP, "tests/preview/data/frames")
    for name in ("win3_24_cut.bmp", "win3_8_rle_cut.bmp"):
        with open(os.path.join(frames, name), "rb") as f:
            put("fuzz_bitmap", name, f.read())


if __name__ == "__main__":
    for make in (catalogue, options, rtf, png, archive, bitmap, from_the_wild):
        make()
    for target in sorted(os.listdir(CORPUS)):
        files = os.listdir(os.path.join(CORPUS, target))
        size = sum(os.path.getsize(os.path.join(CORPUS, target, f)) for f in files)
        print(f"{target}: {len(files)} files, {size} bytes", file=sys.stderr)
