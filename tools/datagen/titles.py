"""Lettering pictures: the menu emblem and the two result banners.

The emblem is drawn at x = 25 and at x = 742; centring its column at x = 16.5 puts the two
copies symmetrically about the middle of the screen.

A banner's top-left corner doubles as the turn label during play (121 x 36 of Blue's, 135 x 45
of Green's), so that corner holds a complete name plate and nothing of the banner's panel.
"""
from PIL import ImageChops

from . import paint, palette, pieces
from .paint import SANS, SERIF_BOLD

EMBLEM_W = 33
EMBLEM_LETTERS = "TARNELLO"
LETTER_PITCH = 44
EMBLEM_TOP_ICON = 20
EMBLEM_H = 2 * 44 + len(EMBLEM_LETTERS) * LETTER_PITCH + 8


def gold_letters(layer, mask, top, bottom):
    """Gold lettering with a dark outline and a soft drop shadow."""
    size = layer.size
    outline = paint.grow(mask, 1.3)
    paint.paint(layer, paint.shift(paint.blur(outline, 1.2), 1.2, 1.8), palette.INK)
    paint.paint(layer, outline, palette.INK)
    fill = paint.vgradient(size, [(0, palette.GOLD_PALE), (0.45, palette.GOLD_LIGHT),
                                  (0.55, palette.GOLD), (1, palette.GOLD_DARK)], top, bottom)
    paint.paint(layer, mask, fill)


def ornament_rule(layer, cx, y, half):
    """A level gold rule with a diamond in the middle and at both ends."""
    size = layer.size
    paint.paint(layer, paint.line(size, [(cx - half, y), (cx + half, y)], 1.0), palette.GOLD_DARK)
    for x, r in ((cx, 4.0), (cx - half, 2.5), (cx + half, 2.5)):
        paint.paint(layer, paint.diamond(size, x, y, r + 1.2), palette.INK)
        paint.paint(layer, paint.diamond(size, x, y, r), palette.GOLD)


def _rule_v(layer, cx, y0, y1):
    size = layer.size
    paint.paint(layer, paint.line(size, [(cx, y0), (cx, y1)], 2.6), palette.INK)
    paint.paint(layer, paint.line(size, [(cx, y0), (cx, y1)], 1.0), palette.GOLD_DARK)
    for y in (y0, y1):
        paint.paint(layer, paint.diamond(size, cx, y, 3.6), palette.INK)
        paint.paint(layer, paint.diamond(size, cx, y, 2.4), palette.GOLD)


def emblem():
    layer = paint.canvas(EMBLEM_W, EMBLEM_H)
    size = layer.size
    cx = 16.5
    pieces.draw_man(layer, cx, EMBLEM_TOP_ICON, 13.5, pieces.BLUE_SIDE, shadow=palette.INK)
    y = 44 + LETTER_PITCH / 2
    _rule_v(layer, cx, 37, 44)
    for ch in EMBLEM_LETTERS:
        m = paint.text(size, ch, SERIF_BOLD, 31, cx, y)
        gold_letters(layer, m, y - 12, y + 12)
        y += LETTER_PITCH
    _rule_v(layer, cx, y - LETTER_PITCH / 2 + 2, y - LETTER_PITCH / 2 + 9)
    pieces.draw_man(layer, cx, EMBLEM_H - 22, 13.5, pieces.GREEN_SIDE, shadow=palette.INK)
    return paint.finish_keyed(layer, palette.NIGHT)


def name_plate(layer, w, h, name, side):
    """The turn label: a pill in the side's colour with a man and the side's name."""
    size = layer.size
    deep, mid, light = side
    box = (0.5, 0.5, w - 0.5, h - 0.5)
    radius = h / 2 - 1
    paint.paint(layer, paint.rrect(size, box, radius), palette.INK)
    body = paint.vgradient(size, [(0, light), (0.45, mid), (1, deep)], 1.5, h - 1.5)
    inner = (box[0] + 1, box[1] + 1, box[2] - 1, box[3] - 1)
    paint.paint(layer, paint.rrect(size, inner, radius - 1), body)
    rim = paint.vgradient(size, [(0, palette.GOLD_PALE), (0.5, palette.GOLD),
                                 (1, palette.GOLD_DARK)], 1.5, h - 1.5)
    paint.paint(layer, paint.rrect_frame(size, inner, radius - 1, 1.6), rim)

    man_r = h * 0.31
    man_x = 3 + h / 2
    pieces.draw_man(layer, man_x, h / 2, man_r, side, shadow=deep)
    px = h * 0.56
    text_x = (man_x + man_r + w - h * 0.28) / 2
    word = paint.text(size, name, SERIF_BOLD, px, text_x, h / 2)
    paint.paint(layer, paint.shift(paint.blur(paint.grow(word, 1.0), 1.0), 0.8, 1.2), deep)
    paint.paint(layer, paint.grow(word, 1.0), palette.INK)
    paint.paint(layer, word, paint.vgradient(size, [(0, (255, 255, 255)), (1, palette.IVORY)],
                                             h * 0.3, h * 0.7))


def _panel(layer, w, h, top, notch):
    """The banner's panel, with its top-left corner cut away around the name plate."""
    size = layer.size
    shape = paint.rrect(size, (0.5, top, w - 0.5, h - 0.5), 14)
    nw, nh = notch
    # The notch's corner stays tight enough that its curve never reaches into the
    # turn label's rectangle, which ends `gap` pixels before the notch does.
    shape = ImageChops.subtract(shape, paint.rrect(size, (-nh, -nh, nw, nh), 10))
    paint.paint(layer, shape, palette.INK)
    body = paint.shrink(shape, 1)
    fill = paint.vgradient(size, [(0, palette.NIGHT_LIGHT), (0.35, palette.NIGHT_MID),
                                  (1, palette.NIGHT_DEEP)], top, h)
    paint.paint(layer, body, fill)
    rim = paint.vgradient(size, [(0, palette.GOLD_PALE), (0.4, palette.GOLD),
                                 (1, palette.GOLD_DARK)], top, h)
    paint.paint(layer, paint.edge(body, 2), rim)
    paint.paint(layer, paint.edge(paint.shrink(body, 5), 0.8), palette.GOLD_DARK)


def banner(name, side, w, plate_w, plate_h, h):
    layer = paint.canvas(w, h)
    size = layer.size
    gap = 4
    _panel(layer, w, h, round(plate_h * 0.4), (plate_w + gap, plate_h + gap))
    name_plate(layer, plate_w, plate_h, name, side)

    area_top = plate_h + gap
    title_y = area_top + (h - area_top) * 0.36
    title = paint.text(size, name + " wins", SERIF_BOLD, 38, w / 2, title_y)
    gold_letters(layer, title, title_y - 14, title_y + 14)

    rule_y = title_y + 27
    ornament_rule(layer, w / 2, rule_y, 92)

    hint = paint.text(size, "Click to return to the menu", SANS, 13, w / 2, rule_y + 19)
    paint.paint(layer, hint, palette.IVORY)
    return paint.finish_keyed(layer, palette.NIGHT)


def blue_wins():
    return banner("Blue", pieces.BLUE_SIDE, 394, 121, 36, 150)


def green_wins():
    return banner("Green", pieces.GREEN_SIDE, 406, 135, 45, 160)
