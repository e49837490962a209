#!/usr/bin/python3
"""Paints the start window's background picture and the program icon.

    /usr/bin/python3 assets/paint_assets.py [RATIO ...]

writes, next to this script (with no RATIO, everything at ratio 1):

  background.png  800 x 600, RGB, 24 bits per pixel. The program lays invisible
                  controls over it, so these places are fixed (left, top, width x height):
                    title plate    under the title label at 204, 40, 361 x 33; the
                                   program writes the title there in white bold
                                   Arial 20 pt, so the plate stays dark
                    four buttons   109 x 33 at x 640, y 68 / 108 / 152 / 188, captioned
                                   "Vorlage öffnen", "Hinweise", "Übersicht", "Beenden"
                    list area      20, 101 to 460, 581 (exclusive); the tree view and the
                                   tips panel cover it exactly, the frame lies outside
                    preview area   x 470..800, y 270..600 stays calm: landscape previews
                                   appear at 480, 280 and portrait ones at 570, 280
  background@Rx.png  the same picture for screens of device pixel ratio R (1.25, 1.5, 2, 3),
                  painted at R times every size and place, so it stays sharp there.
  icon.png        32 x 32, a 16-colour palette picture of the logo mark.
  hicolor/        the logo mark in full colour at 16 to 256 pixels, for the desktop's menus.

Needs python3-pil and fonts-liberation (Liberation Sans, metric twin of Arial).
Colours, texts and places are the constants below; change them and run it again.
Shapes are drawn at SS times the size and scaled down, so their edges are smooth.
"""

import os
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_DIR = "/usr/share/fonts/truetype/liberation"
SS = 4  # supersampling factor for shapes
RATIOS = (1, 1.25, 1.5, 2, 3)  # device pixel ratios the background is painted for
K = 1  # the ratio being painted; every size and place below is multiplied by it


def p(v):
    """A length or place in the picture's own pixels."""
    return round(v * K)


def pbox(box):
    return tuple(p(v) for v in box)


WIDTH, HEIGHT = 800, 600

# Palette: a calm blue-grey office look with one warm accent.
CANVAS_TOP = (246, 248, 251)
CANVAS_BOTTOM = (221, 228, 236)
NAVY_LIGHT = (52, 94, 138)
NAVY = (29, 60, 94)
NAVY_DARK = (17, 38, 63)
ACCENT_LIGHT = (247, 157, 76)
ACCENT = (222, 110, 32)
ACCENT_DARK = (170, 78, 16)
SLATE_LIGHT = (142, 154, 168)
SLATE_DARK = (93, 106, 121)
TEXT_GREY = (96, 108, 122)
RULE_GREY = (184, 195, 207)
WINDOW_EDGE = (86, 104, 124)

TITLE_LABEL = (204, 40, 361, 33)
TITLE_PLATE = (190, 31, 580, 81)  # left, top, right, bottom (exclusive)
BUTTON_SIZE = (109, 33)
BUTTON_X = 640
BUTTONS = [  # top, caption, face colours (top, bottom), border
    (68, "Vorlage öffnen", (ACCENT_LIGHT, ACCENT), ACCENT_DARK),
    (108, "Hinweise", (NAVY_LIGHT, NAVY), NAVY_DARK),
    (152, "Übersicht", (NAVY_LIGHT, NAVY), NAVY_DARK),
    (188, "Beenden", (SLATE_LIGHT, SLATE_DARK), (70, 81, 94)),
]
LIST_AREA = (20, 101, 460, 581)  # covered by the tree view / tips panel at run time
LIST_CARD = (10, 91, 470, 591)
PREVIEW_AREA = (470, 270, 800, 600)
HELP_BOX = (480, 101, 626, 240)
HELP_LINES = [
    ("So geht's", True),
    ("Vorlage in der Liste", False),
    ("anklicken: unten", False),
    ("erscheint die Vorschau.", False),
    ("", False),
    ("Doppelklick oder", False),
    ("»Vorlage öffnen« öffnet", False),
    ("sie zum Bearbeiten.", False),
]


def font(bold, size):
    name = "LiberationSans-Bold.ttf" if bold else "LiberationSans-Regular.ttf"
    return ImageFont.truetype(os.path.join(FONT_DIR, name), p(size))


def lerp(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def vertical_gradient(size, top, bottom):
    w, h = size
    img = Image.new("RGB", (w, h))
    draw = ImageDraw.Draw(img)
    for y in range(h):
        draw.line([(0, y), (w - 1, y)], fill=lerp(top, bottom, y / max(1, h - 1)))
    return img


def horizontal_gradient(size, left, right):
    return vertical_gradient(size[::-1], left, right).transpose(Image.Transpose.ROTATE_270)


def shape_mask(size, draw_fn):
    """An anti-aliased L mask of `size`; draw_fn draws white on a canvas SS times larger."""
    big = Image.new("L", (size[0] * SS, size[1] * SS), 0)
    draw_fn(ImageDraw.Draw(big), SS)
    return big.resize(size, Image.Resampling.LANCZOS)


def rounded_mask(size, radius):
    w, h = size
    return shape_mask(
        size, lambda d, s: d.rounded_rectangle([0, 0, w * s - 1, h * s - 1], radius * s, fill=255)
    )


def drop_shadow(canvas, box, radius, offset, blur, strength):
    """Darkens the canvas under a blurred, offset copy of a rounded box."""
    left, top, right, bottom = pbox(box)
    radius, offset, blur = radius * K, (p(offset[0]), p(offset[1])), blur * K
    pad = round(blur * 3)
    w, h = right - left, bottom - top
    mask = Image.new("L", (w + 2 * pad, h + 2 * pad), 0)
    mask.paste(rounded_mask((w, h), radius), (pad, pad))
    mask = mask.filter(ImageFilter.GaussianBlur(blur)).point(lambda v: round(v * strength))
    shade = Image.new("RGB", mask.size, (20, 32, 48))
    canvas.paste(shade, (left - pad + offset[0], top - pad + offset[1]), mask)


def paste_rounded(canvas, box, radius, fill_img):
    left, top, right, bottom = pbox(box)
    size = (right - left, bottom - top)
    if fill_img.size != size:  # rounding at fractional ratios can differ by a pixel
        fill_img = fill_img.resize(size, Image.Resampling.BILINEAR)
    canvas.paste(fill_img, (left, top), rounded_mask(size, radius * K))


def paint_canvas():
    img = vertical_gradient((p(WIDTH), p(HEIGHT)), CANVAS_TOP, CANVAS_BOTTOM)
    # A faint light from the upper left keeps the large surface from looking flat.
    glow = Image.new("L", img.size, 0)
    ImageDraw.Draw(glow).ellipse(pbox((-300, -260, 520, 360)), fill=70)
    glow = glow.filter(ImageFilter.GaussianBlur(90 * K))
    img.paste(Image.new("RGB", img.size, (255, 255, 255)), (0, 0), glow)
    # Accent band along the top edge.
    band = horizontal_gradient((p(WIDTH), p(6)), NAVY, (44, 128, 168))
    img.paste(band, (0, 0))
    img.paste(Image.new("RGB", (p(WIDTH), p(1)), ACCENT), (0, p(6)))
    return img


def paint_mark(size):
    """The logo mark: a blue tile holding a sheet with a folded corner and a warm accent."""
    s = size / 64.0
    tile = vertical_gradient((size, size), (60, 112, 162), NAVY_DARK)
    mark = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    mark.paste(tile, (0, 0), rounded_mask((size, size), 13 * s))

    def sheet(d, k):
        u = s * k
        d.polygon(
            [(18 * u, 11 * u), (38 * u, 11 * u), (48 * u, 21 * u), (48 * u, 53 * u),
             (18 * u, 53 * u)],
            fill=255,
        )

    sheet_mask = shape_mask((size, size), sheet)
    mark.paste((255, 255, 255, 255), (0, 0), sheet_mask)

    def fold(d, k):
        u = s * k
        d.polygon([(38 * u, 11 * u), (48 * u, 21 * u), (38 * u, 21 * u)], fill=255)

    mark.paste((196, 214, 232, 255), (0, 0), shape_mask((size, size), fold))

    def lines(d, k):
        u = s * k
        for y in (27, 34, 41):
            d.rounded_rectangle([23 * u, y * u, 43 * u, (y + 3) * u], 1.5 * u, fill=255)

    mark.paste((110, 140, 172, 255), (0, 0), shape_mask((size, size), lines))

    def spark(d, k):
        u = s * k
        d.ellipse([36 * u, 40 * u, 54 * u, 58 * u], fill=255)

    mark.paste(ACCENT + (255,), (0, 0), shape_mask((size, size), spark))

    def tick(d, k):
        u = s * k
        d.line([(40 * u, 49 * u), (44 * u, 53 * u), (50 * u, 45 * u)], fill=255, width=round(3 * u),
               joint="curve")

    mark.paste((255, 255, 255, 255), (0, 0), shape_mask((size, size), tick))
    return mark


def paint_logo(img):
    size = 56
    x, y = 20, 20
    drop_shadow(img, (x, y, x + size, y + size), 12, (0, 2), 3, 0.35)
    mark = paint_mark(p(size))
    img.paste(mark, (p(x), p(y)), mark)
    draw = ImageDraw.Draw(img)
    draw.text((p(x + size + 10), p(y + 5)), "BÜRO", font=font(True, 24), fill=NAVY)
    draw.text((p(x + size + 11), p(y + 33)), "V O R L A G E N", font=font(False, 11),
              fill=TEXT_GREY)


def paint_title_plate(img):
    left, top, right, bottom = TITLE_PLATE
    drop_shadow(img, TITLE_PLATE, 9, (0, 3), 4, 0.45)
    size = (p(right - left), p(bottom - top))
    face = vertical_gradient(size, (47, 86, 128), (18, 42, 70))
    paste_rounded(img, TITLE_PLATE, 9, Image.new("RGB", size, NAVY_DARK))
    inner = (left + 1, top + 1, right - 1, bottom - 1)
    paste_rounded(img, inner, 8, face.crop((0, 0, p(right - left - 2), p(bottom - top - 2))))
    # Thin glossy line just inside the top edge.
    gloss = Image.new("L", (p(right - left - 20), p(1)), 70)
    img.paste((255, 255, 255), (p(left + 10), p(top + 2)), gloss)
    # Fine accent rule under the text line, outside the label's glyph area.
    rule = horizontal_gradient((p(right - left - 60), p(2)), NAVY_LIGHT, ACCENT)
    img.paste(rule, (p(left + 30), p(bottom - 6)))


def paint_button(img, top, caption, colours, border):
    w, h = BUTTON_SIZE
    box = (BUTTON_X, top, BUTTON_X + w, top + h)
    drop_shadow(img, box, 6, (0, 2), 2, 0.40)
    paste_rounded(img, box, 6, Image.new("RGB", (p(w), p(h)), border))
    face = vertical_gradient((p(w - 2), p(h - 2)), *colours)
    paste_rounded(img, (BUTTON_X + 1, top + 1, BUTTON_X + w - 1, top + h - 1), 5, face)
    # Light upper half gives the face a soft glass look.
    sheen = Image.new("L", (p(w - 4), p((h - 2) // 2)), 0)
    ImageDraw.Draw(sheen).rectangle([0, 0, p(w), p(h)], fill=38)
    sheen_mask = ImageChops.multiply(sheen, rounded_mask(sheen.size, 4 * K))
    img.paste((255, 255, 255), (p(BUTTON_X + 2), p(top + 2)), sheen_mask)
    f = font(True, 13)
    draw = ImageDraw.Draw(img)
    tw = draw.textlength(caption, font=f)
    tx = p(BUTTON_X) + (p(w) - tw) / 2
    ty = (top + h / 2) * K
    draw.text((tx, ty + p(1)), caption, font=f, fill=border, anchor="lm")
    draw.text((tx, ty), caption, font=f, fill=(255, 255, 255), anchor="lm")


def paint_list_card(img):
    drop_shadow(img, LIST_CARD, 8, (0, 3), 5, 0.30)
    left, top, right, bottom = LIST_CARD
    size = (p(right - left), p(bottom - top))
    paste_rounded(img, LIST_CARD, 8, Image.new("RGB", size, (197, 207, 218)))
    card = vertical_gradient((p(right - left - 2), p(bottom - top - 2)), (253, 254, 255),
                             (238, 242, 247))
    paste_rounded(img, (left + 1, top + 1, right - 1, bottom - 1), 7, card)
    draw = ImageDraw.Draw(img)
    l, t, r, b = LIST_AREA
    # A one-pixel rule just outside the list area, which stays white under the tree.
    draw.rectangle([p(l - 1), p(t - 1), p(r + 1) - 1, p(b + 1) - 1], fill=RULE_GREY)
    draw.rectangle([p(l), p(t), p(r) - 1, p(b) - 1], fill=(255, 255, 255))


def paint_help(img):
    draw = ImageDraw.Draw(img)
    left, top, right, _ = HELP_BOX
    draw.rectangle([p(left), p(top), p(left + 3) - 1, p(top + 17) - 1], fill=ACCENT)
    y = top
    for text, bold in HELP_LINES:
        if text:
            draw.text((p(left + 10), p(y)), text, font=font(bold, 13 if bold else 12),
                      fill=NAVY if bold else TEXT_GREY)
        y += 20 if bold else 16


def paint_preview_caption(img):
    draw = ImageDraw.Draw(img)
    left, top, right, _ = PREVIEW_AREA
    y = top - 20
    draw.text((p(left + 10), p(y)), "VORSCHAU", font=font(True, 10), fill=TEXT_GREY)
    draw.rectangle([p(left + 76), p(y + 6), p(right - 11) - 1, p(y + 7) - 1], fill=RULE_GREY)


def paint_background():
    img = paint_canvas()
    paint_logo(img)
    paint_title_plate(img)
    paint_list_card(img)
    paint_help(img)
    paint_preview_caption(img)
    for top, caption, colours, border in BUTTONS:
        paint_button(img, top, caption, colours, border)
    # A fine edge, since the window has no border of its own.
    ImageDraw.Draw(img).rectangle([0, 0, p(WIDTH) - 1, p(HEIGHT) - 1], outline=WINDOW_EDGE,
                                  width=p(1))
    return img


def paint_icon():
    mark = paint_mark(256).resize((32, 32), Image.Resampling.LANCZOS)
    # 15 colours for the mark, index 15 for the transparent surround.
    alpha = mark.getchannel("A")
    opaque = Image.new("RGB", mark.size, (255, 255, 255))
    opaque.paste(mark, (0, 0), mark)
    pal = opaque.quantize(colors=15, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE)
    palette = pal.getpalette()[: 15 * 3] + [255, 255, 255]
    palette += [0] * (16 * 3 - len(palette))
    pixels = [15 if a < 128 else p for p, a in zip(pal.getdata(), alpha.getdata())]
    icon = Image.new("P", (32, 32))
    icon.putpalette(palette)
    icon.putdata(pixels)
    return icon


# The sizes desktops look for in the hicolor icon theme.
DESKTOP_ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def paint_desktop_icons():
    """The logo mark in full colour for the desktop's menus, one PNG per size."""
    for size in DESKTOP_ICON_SIZES:
        folder = os.path.join(HERE, "hicolor", f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        mark = paint_mark(256)
        if size != 256:
            mark = mark.resize((size, size), Image.Resampling.LANCZOS)
        mark.save(os.path.join(folder, "start.png"), optimize=True)


def background_name(ratio):
    return "background.png" if ratio == 1 else f"background@{ratio:g}x.png"


def paint_background_at(ratio):
    global K
    K = ratio
    background = paint_background()
    assert background.size == (p(WIDTH), p(HEIGHT)) and background.mode == "RGB"
    background.save(os.path.join(HERE, background_name(ratio)), optimize=True)


def main():
    wanted = [float(arg) for arg in sys.argv[1:]] or RATIOS
    for ratio in wanted:
        if ratio not in RATIOS:
            sys.exit(f"paint_assets.py: no background for ratio {ratio:g}; painted ones: "
                     + ", ".join(f"{r:g}" for r in RATIOS))
        paint_background_at(ratio)
    if sys.argv[1:]:
        return
    paint_desktop_icons()
    icon = paint_icon()
    icon.save(os.path.join(HERE, "icon.png"), transparency=15, bits=4, optimize=False)


if __name__ == "__main__":
    main()
