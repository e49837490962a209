#!/usr/bin/python3
"""Makes the seed corpora of the fuzz targets in fuzz/corpus/<target>/.

Small inputs that reach every branch the formats have: ZIPs from `zip` and zipfile, PNGs from
PngSuite (Debian package libsixel-examples), RTF from pandoc and LibreOffice (tests/data/rtf),
BMPs from PIL and ImageMagick, document metadata and a PDF from LibreOffice converting a demo
template. Run it again only to change the seeds; the files are committed. Given target names
(fuzz_search ...), it makes only those targets' seeds.
"""
import io
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile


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
    from PIL import Image  # only the picture seeds need it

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


def with_tail(head, tail, limit=256):
    """An input of two parts: head, tail, and tail's length (below limit) as the last byte.

    The archive target's input is an archive and a lookup text, the search target's a tree.dat
    and a query, the reports target's a tree.dat and a start.inf.
    """
    assert len(tail) < limit
    return head + tail + bytes([len(tail)])


def with_lookup(archive, lookup):
    """The archive target reads the lookup's length from the last byte's low six bits."""
    return with_tail(archive, lookup, limit=64)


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
    from PIL import Image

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


def search():
    folder("fuzz_search")

    with open(os.path.join(TOP, "demo/medium/tree.dat"), "rb") as f:
        demo = f.read()
    put("fuzz_search", "demo_two_words", with_tail(demo, b"VORL brief"))
    put("fuzz_search", "demo_umlaut", with_tail(demo, "\u00dcbergabe".encode("cp1252")))
    cases = {
        "accents": (b"\xc4rger\n \xe9t\xe9\n\x8a\x9a\x8e\x9f\n\xdf\xe6\x8c\n", b"AE s"),
        "no_cp1252": (b"\x81\x8d\x8f\x90\x9d\n \x80\x81\n", b"\x81\x8d"),
        "longer_than_any": (b"kurz\n kurz\n", b"kurzkurzkurzkurzkurzkurzkurzkurz"),
        "across_entries": (b"abc\ndef\n ghi\n", b"cde"),
        "blanks_only": (b"a b\n", b" \t "),
        "store_end": (b"x\n" * 40 + b"ende", b"nde"),
        "many_matches": (b"Vorlage\n" * 5000, b"vorlage a"),
        "few_then_more": (b"".join(b"Brief %d\n" % i for i in range(200)), b"brief 19"),
    }
    for name, (text, query) in cases.items():
        put("fuzz_search", name, with_tail(text, query))


def outline():
    folder("fuzz_outline")
    cases = {
        "levels.txt": "Briefe\n Privat\n  Abo [Abo.odt]\n\tGesch\u00e4ftlich\nRechnen\n"
                      .encode(),
        "bom_crlf.txt": b"\xef\xbb\xbfA\r\n B [b.docx]\r\n\r\n  C\rD\n",
        "first_indented.txt": b"  Oben\n",
        "too_deep.txt": b"A\n \t B\n",
        "not_utf8.txt": b"A\n B \xe4\n",
        "control.txt": b"A\x01B\n",
        "brackets.txt": b"A [x]\nB ]y[\nC []\nD [a/b]\nE [c\\d]\nF [g\n",
        "blank_lines.txt": b"\n \n\t\n",
        "emoji.txt": "Gr\u00fc\u00dfe \U0001f600 [gr\u00fc\u00dfe.odt]\n".encode(),
    }
    for name, data in cases.items():
        put("fuzz_outline", name, data)


def reports():
    folder("fuzz_reports")

    with open(os.path.join(TOP, "demo/medium/tree.dat"), "rb") as f:
        tree = f.read()
    with open(os.path.join(TOP, "demo/medium/start.inf"), "rb") as f:
        inf = f.read()
    put("fuzz_reports", "demo", with_tail(tree, inf))
    cases = {
        "escapes": (b"Titel \x1b]0;neu\x07\n B\x1b[2J [x\x9b.doc]\n",
                    b"Title=\x1b[31mrot\r\nPath=\x08\x7f\r\n"),
        "undefined_bytes": (b"\x81\x8d\n \x8f\x90 [\x9d.odt]\n", b"Title=\x81\x9d\n"),
        "nul": (b"A\x00B\n C [d\x00e.ods]\n", b"Title=a\x00b\n"),
        "quotes": (b'"\\" [\\".txt]\n \\u0000 [a.txt]\n', b'Title="}\\\n'),
        "bad_level": (b"A\n\t\tB [c.doc]\n", b""),
    }
    for name, (tree, inf) in cases.items():
        put("fuzz_reports", name, with_tail(tree, inf))


def office_converted(source, formats):
    """`source` converted by LibreOffice into each of `formats`, as bytes by format."""
    with tempfile.TemporaryDirectory() as work:
        made = {}
        for format in formats:
            subprocess.run(["soffice", f"-env:UserInstallation=file://{work}/profile",
                            "--headless", "--convert-to", format, "--outdir", work, source],
                           check=True, capture_output=True)
            stem = os.path.splitext(os.path.basename(source))[0]
            with open(os.path.join(work, stem + "." + format), "rb") as f:
                made[format] = f.read()
        return made


def document_title():
    """meta.xml (last byte even) and core.xml (last byte odd, a blank or newline added)."""
    folder("fuzz_document_title")
    made = office_converted(os.path.join(TOP, "demo/medium/Beitritt.odt"),
                            ["odt", "docx", "fodt"])
    with zipfile.ZipFile(io.BytesIO(made["odt"])) as z:
        meta = z.read("meta.xml")
    put("fuzz_document_title", "meta_Beitritt", meta + (b"\n" if meta[-1] & 1 else b""))
    with zipfile.ZipFile(io.BytesIO(made["docx"])) as z:
        core = z.read("docProps/core.xml")
    put("fuzz_document_title", "core_Beitritt", core + (b"" if core[-1] & 1 else b" "))
    flat = made["fodt"]
    put("fuzz_document_title", "flat_Beitritt", flat + (b"\n" if flat[-1] & 1 else b""))
    odf = (b'<office:document-meta xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
           b'xmlns:dc="http://purl.org/dc/elements/1.1/"><office:meta><dc:title>')
    ooxml = (b'<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/'
             b'metadata/core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/"><dc:title>')
    cases = {
        "odf_entities": odf + (b"a &amp;\t[b]&#x1b;&#160;\xe2\x80\xa8 c</dc:title></office:meta>"
                               b"</office:document-meta>\n"),
        "odf_nested": odf + (b"x<text:span>y</text:span></dc:title></office:meta>"
                             b"</office:document-meta>\n"),
        "odf_dtd": b'<!DOCTYPE x [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;">]>' + odf +
                   b"&b;&b;</dc:title></office:meta></office:document-meta>\n",
        "ooxml_title": ooxml + b"K\xc3\xbcndigung  ]\r\n</dc:title></cp:coreProperties>\t",
        "ooxml_broken": ooxml + b"offen</dc:titel></cp:coreProperties> ",
    }
    for name, data in cases.items():
        put("fuzz_document_title", name, data)


def pdf_document(objects, info=None):
    """A PDF of `objects` (bodies of objects 1, 2, ...) with a correct cross-reference table."""
    out = b"%PDF-1.4\n"
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += b"%d 0 obj\n" % number + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    for offset in offsets:
        out += b"%010d 00000 n \n" % offset
    trailer = b"/Size %d /Root 1 0 R" % (len(objects) + 1)
    if info:
        trailer += b" /Info %d 0 R" % info
    return out + b"trailer\n<< " + trailer + b" >>\nstartxref\n%d\n%%%%EOF\n" % xref


def pdf_info():
    folder("fuzz_pdf_info")
    made = office_converted(os.path.join(TOP, "demo/medium/Beitritt.odt"), ["pdf"])
    put("fuzz_pdf_info", "libreoffice.pdf", made["pdf"])
    catalog = b"<< /Type /Catalog /Pages 2 0 R >>"
    pages = b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>"
    cases = {
        "rotated.pdf": pdf_document([catalog, pages, b"<< /Type /Page /Parent 2 0 R "
                                     b"/MediaBox [0 0 842 595] /Rotate 90 >>",
                                     b"<< /Title (Quer \\(gedreht\\)) >>"], info=4),
        "utf16_title.pdf": pdf_document([catalog, pages, b"<< /Type /Page /Parent 2 0 R "
                                         b"/MediaBox [0 0 595 842] >>",
                                         b"<< /Title <FEFF004B00FC006E> >>"], info=4),
        "huge_page.pdf": pdf_document([catalog, pages, b"<< /Type /Page /Parent 2 0 R "
                                       b"/MediaBox [0 0 1e30 -5] >>"]),
        "no_pages.pdf": pdf_document([b"<< /Type /Catalog /Pages 2 0 R >>",
                                      b"<< /Type /Pages /Kids [] /Count 0 >>"]),
        "inherited_box.pdf": pdf_document([catalog, b"<< /Type /Pages /Kids [3 0 R] /Count 1 "
                                           b"/MediaBox [10 10 20 30] >>",
                                           b"<< /Type /Page /Parent 2 0 R /CropBox [0 0 5 5] >>"]),
    }
    for name, data in cases.items():
        put("fuzz_pdf_info", name, data)


if __name__ == "__main__":
    # Names of targets (fuzz_search) make only their seeds; none makes them all.
    makers = {"fuzz_search": search, "fuzz_outline": outline, "fuzz_reports": reports,
              "fuzz_document_title": document_title, "fuzz_pdf_info": pdf_info}
    chosen = sys.argv[1:]
    if chosen:
        for target in chosen:
            makers[target]()
    else:
        for make in (catalogue, options, rtf, png, archive, bitmap, from_the_wild,
                     *makers.values()):
            make()
    for target in sorted(chosen or os.listdir(CORPUS)):
        files = os.listdir(os.path.join(CORPUS, target))
        size = sum(os.path.getsize(os.path.join(CORPUS, target, f)) for f in files)
        print(f"{target}: {len(files)} files, {size} bytes", file=sys.stderr)
