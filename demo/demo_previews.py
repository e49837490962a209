"""Paints the preview thumbnails of the demo templates and the two preview frames."""

import os

from PIL import Image, ImageDraw, ImageFilter, ImageFont

FONT_DIR = "/usr/share/fonts/truetype/liberation"
NAVY = (29, 60, 94)
ACCENT = (222, 110, 32)
GRID = (160, 174, 190)
HEAD_FILL = (221, 232, 244)
STRIPE = (245, 248, 251)
INK = (60, 66, 74)
BAR = (178, 186, 196)
PAPER_EDGE = (192, 200, 210)


def font(size, bold=False):
    name = "LiberationSans-Bold.ttf" if bold else "LiberationSans-Regular.ttf"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), max(6, round(size)))


def fit(draw, text, f, width):
    """The text cut with an ellipsis so that it fits `width` pixels."""
    if draw.textlength(text, font=f) <= width:
        return text
    while text and draw.textlength(text + "…", font=f) > width:
        text = text[:-1]
    return text + "…" if text else ""


class Page:
    """A white page of the given size; u is one unit, the size of a 300-wide landscape page."""

    def __init__(self, size, background=(255, 255, 255)):
        self.img = Image.new("RGB", size, background)
        self.draw = ImageDraw.Draw(self.img)
        self.w, self.h = size
        self.u = (self.w / 300) if self.w > self.h else (self.w / 210)

    def title(self, text, y=None):
        u = self.u
        y = 10 * u if y is None else y
        f = font(12 * u, True)
        self.draw.text((12 * u, y), fit(self.draw, text, f, self.w - 24 * u), font=f, fill=NAVY)
        self.draw.rectangle([12 * u, y + 17 * u, self.w - 12 * u, y + 18 * u], fill=ACCENT)
        return y + 26 * u

    def bars(self, y, count, left=None, right=None, gap=7):
        u = self.u
        left = 14 * u if left is None else left
        right = self.w - 14 * u if right is None else right
        for i in range(count):
            end = right if i % 4 != 3 else left + (right - left) * 0.55
            self.draw.rounded_rectangle([left, y, end, y + 2.4 * u], 1.2 * u, fill=BAR)
            y += gap * u
        return y

    def table(self, y, header, rows, fills=None, bottom=None):
        u = self.u
        d = self.draw
        left, right = 12 * u, self.w - 12 * u
        bottom = self.h - 10 * u if bottom is None else bottom
        lengths = [max(len(str(r[c])) for r in [header] + rows) + 3 for c in range(len(header))]
        widths = [(right - left) * n / sum(lengths) for n in lengths]
        rh = min(17 * u, (bottom - y) / (len(rows) + 1))
        f_head, f_cell = font(min(8.5 * u, rh * 0.62), True), font(min(8 * u, rh * 0.6))
        for r, row in enumerate([header] + rows):
            top = y + r * rh
            fill = HEAD_FILL if r == 0 else (STRIPE if r % 2 == 0 else (255, 255, 255))
            if fills and r:
                fill = fills(r - 1) or fill
            d.rectangle([left, top, right, top + rh], fill=fill, outline=GRID)
            x = left
            for c, cell in enumerate(row):
                if c:
                    d.line([(x, top), (x, top + rh)], fill=GRID)
                f = f_head if r == 0 else f_cell
                d.text((x + 3 * u, top + rh / 2), fit(d, str(cell), f, widths[c] - 5 * u), font=f,
                       fill=INK, anchor="lm")
                x += widths[c]
        return y + (len(rows) + 1) * rh

    def edge(self):
        self.draw.rectangle([0, 0, self.w - 1, self.h - 1], outline=PAPER_EDGE)


def preview_table(page, doc):
    y = page.title(doc.title)
    rows = list(doc.rows)
    if doc.total:
        rows.append([doc.total] + [""] * (len(doc.header) - 1))
    page.table(y, doc.header, rows)


def preview_grid(page, doc):
    palette = [(255, 236, 214), (222, 240, 226), (226, 234, 250), (250, 228, 236)]
    y = page.title(doc.title)
    page.table(y + 4 * page.u, doc.header, doc.rows, fills=lambda r: palette[r % len(palette)])


def preview_letter(page, doc):
    u, d = page.u, page.draw
    f_small = font(5.5 * u)
    sender = fit(d, "Erika Mustermann · Lindenstraße 12 · Musterstadt", f_small, 120 * u)
    d.text((14 * u, 30 * u), sender, font=f_small, fill=(120, 126, 134))
    d.line([(14 * u, 38 * u), (110 * u, 38 * u)], fill=BAR)
    f_addr = font(6.5 * u)
    y = 42 * u
    for line in doc.header:
        d.text((14 * u, y), fit(d, line, f_addr, 100 * u), font=f_addr, fill=INK)
        y += 8 * u
    d.text((page.w - 14 * u, 84 * u), "Musterstadt, [Datum]", font=f_addr, fill=INK, anchor="ra")
    f_subject = font(7.5 * u, True)
    y = 102 * u
    d.text((14 * u, y), fit(d, doc.paras[0], f_subject, page.w - 28 * u), font=f_subject, fill=NAVY)
    y += 14 * u
    for para in doc.paras[1:]:
        y = page.bars(y, max(1, len(para) // 45 + 1)) + 4 * u
    page.bars(y + 4 * u, 1, right=80 * u)
    d.text((14 * u, y + 20 * u), "Erika Mustermann", font=font(7 * u), fill=INK)


def preview_list(page, doc):
    u, d = page.u, page.draw
    y = page.title(doc.title) + 2 * u
    f = font(7.5 * u)
    step = min(20 * u, (page.h - y - 10 * u) / len(doc.paras))
    for item in doc.paras:
        d.rectangle([14 * u, y, 21 * u, y + 7 * u], outline=INK)
        d.text((27 * u, y + 3.5 * u), fit(d, item, f, page.w - 40 * u), font=f, fill=INK,
               anchor="lm")
        d.line([(27 * u, y + step - 5 * u), (page.w - 14 * u, y + step - 5 * u)],
               fill=(222, 227, 233))
        y += step


def preview_form(page, doc):
    y = page.title(doc.title)
    bottom = y + (page.h - y) * 0.55
    y = page.table(y, doc.header, doc.rows, bottom=bottom) + 10 * page.u
    f = font(6.5 * page.u)
    for para in doc.paras:
        page.draw.text((14 * page.u, y), fit(page.draw, para, f, page.w - 28 * page.u), font=f,
                       fill=INK)
        y += 13 * page.u


def preview_card(page, doc):
    u, d = page.u, page.draw
    d.rounded_rectangle([8 * u, 8 * u, page.w - 8 * u, page.h - 8 * u], 8 * u, fill=(255, 250, 243),
                        outline=(217, 179, 140), width=max(1, round(1.5 * u)))
    cx, cy, r = page.w / 2, 70 * u, 26 * u
    for dx, colour in ((-15, (201, 162, 39)), (15, (216, 180, 70))):
        d.ellipse([cx + dx * u - r, cy - r, cx + dx * u + r, cy + r], outline=colour,
                  width=round(5 * u))
    d.text((cx, 130 * u), "Herzlichen Glückwunsch", font=font(15 * u, True), fill=(138, 75, 42),
           anchor="mm")
    d.text((cx, 150 * u), "zur Hochzeit", font=font(12 * u, True), fill=(138, 75, 42), anchor="mm")
    for i, line in enumerate(doc.paras):
        d.text((cx, (172 + 13 * i) * u), line, font=font(8 * u), fill=(90, 70, 54), anchor="mm")


def preview_fax(page, doc):
    """A cover sheet: the title, then one ruled line to fill in for each label."""
    u, d = page.u, page.draw
    y = page.title(doc.title) + 6 * u
    f = font(6.5 * u)
    for label in doc.paras:
        d.text((14 * u, y), label, font=f, fill=INK)
        d.line([(80 * u, y + 8 * u), (page.w - 14 * u, y + 8 * u)], fill=BAR)
        y += 16 * u


PAINTERS = {"table": preview_table, "grid": preview_grid, "letter": preview_letter,
            "list": preview_list, "form": preview_form, "card": preview_card, "fax": preview_fax}


def paint_preview(doc, size, grey=False):
    page = Page(size)
    PAINTERS[doc.kind](page, doc)
    page.edge()
    return page.img.convert("L") if grey else page.img


def paint_frame(size, paper, background):
    """A frame: paper where the preview is copied (top left), a soft shadow right and below.

    `background` is the window's picture under the frame, so the frame blends into it."""
    img = background.copy() if background else Image.new("RGB", size, (226, 232, 239))
    pw, ph = paper
    shadow = Image.new("L", size, 0)
    ImageDraw.Draw(shadow).rectangle([4, 5, pw + 3, ph + 4], fill=120)
    shadow = shadow.filter(ImageFilter.GaussianBlur(4))
    img.paste(Image.new("RGB", size, (24, 38, 56)), (0, 0), shadow)
    # The paper's right and bottom edge lie just outside the copied rectangle.
    ImageDraw.Draw(img).rectangle([0, 0, pw, ph], fill=(255, 255, 255), outline=PAPER_EDGE)
    return img
