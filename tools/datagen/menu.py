"""Menu buttons, option items and the check box.

A button picture holds its normal image at the left and its highlighted image at the right.
Normally a button is a gold word between two gold rules; highlighted, the word lights up on a
night-blue plaque with a gold rim.
"""
from . import paint, palette
from .paint import SERIF_BOLD

MATTE = palette.NIGHT


def _word_fill(size, h, hover):
    if hover:
        stops = [(0, (255, 255, 255)), (0.55, palette.GOLD_PALE), (1, palette.GOLD_LIGHT)]
    else:
        stops = [(0, palette.GOLD_PALE), (0.5, palette.GOLD_LIGHT), (1, palette.GOLD)]
    return paint.vgradient(size, stops, h * 0.25, h * 0.75)


def _plaque(layer, x0, w, h):
    size = layer.size
    box = (x0 + 1, 1, x0 + w - 1, h - 1)
    radius = (h - 2) / 2
    paint.paint(layer, paint.rrect(size, box, radius), palette.INK)
    body = paint.vgradient(size, [(0, palette.NIGHT_LIGHT), (0.5, palette.NIGHT_MID),
                                  (1, palette.NIGHT)], 1, h - 1)
    paint.paint(layer, paint.rrect(size, (box[0] + 1, 2, box[2] - 1, h - 2), radius - 1), body)
    rim = paint.vgradient(size, [(0, palette.GOLD_PALE), (0.5, palette.GOLD),
                                 (1, palette.GOLD_DARK)], 1, h - 1)
    paint.paint(layer, paint.rrect_frame(size, (box[0] + 1, 2, box[2] - 1, h - 2), radius - 1, 1.4),
                rim)


def _rules(layer, x0, w, h, text_w, hover):
    """A gold rule with a diamond tip on either side of the word."""
    size = layer.size
    cy = h / 2
    colour = palette.GOLD if hover else palette.GOLD_DARK
    tip = palette.GOLD_PALE if hover else palette.GOLD
    inset = h * 0.5 if hover else 4
    gap = 7
    left_end, right_start = x0 + w / 2 - text_w / 2 - gap, x0 + w / 2 + text_w / 2 + gap
    for a, b in ((x0 + inset, left_end), (right_start, x0 + w - inset)):
        if b - a < 6:
            continue
        paint.paint(layer, paint.line(size, [(a + 3, cy), (b, cy)], 2.4), palette.INK)
        paint.paint(layer, paint.line(size, [(a + 3, cy), (b, cy)], 1.0), colour)
        outer = a + 3 if a < x0 + w / 2 else b - 3
        inner = b - 1.5 if a < x0 + w / 2 else a + 1.5
        paint.paint(layer, paint.diamond(size, outer, cy, 4.2, 4.2), palette.INK)
        paint.paint(layer, paint.diamond(size, outer, cy, 3.0, 3.0), tip)
        paint.paint(layer, paint.diamond(size, inner, cy, 2.4, 2.4), palette.INK)
        paint.paint(layer, paint.diamond(size, inner, cy, 1.5, 1.5), colour)


def draw_button(layer, x0, w, h, label, hover):
    size = layer.size
    px = h * 0.64
    text_w = paint.text_width(label, SERIF_BOLD, px)
    if hover:
        _plaque(layer, x0, w, h)
    _rules(layer, x0, w, h, text_w, hover)

    word = paint.text(size, label, SERIF_BOLD, px, x0 + w / 2, h / 2)
    outline = paint.grow(word, 1.2)
    if hover:
        paint.paint(layer, paint.scale_mask(paint.blur(outline, 2.0), 0.9), palette.GOLD_DARK)
    else:
        paint.paint(layer, paint.shift(paint.blur(outline, 1.0), 1, 1.5), palette.INK)
    paint.paint(layer, outline, palette.INK)
    paint.paint(layer, word, _word_fill(size, h, hover))


def button(label, w, h):
    layer = paint.canvas(2 * w, h)
    draw_button(layer, 0, w, h, label, False)
    draw_button(layer, w, w, h, label, True)
    return paint.finish_keyed(layer, MATTE)


def check_box():
    """48 x 24: an empty box at the left (off), a box with a gold tick at the right (on)."""
    layer = paint.canvas(48, 24)
    size = layer.size
    for x0, on in ((0, False), (24, True)):
        box = (x0 + 2, 2, x0 + 22, 22)
        paint.paint(layer, paint.rrect(size, box, 5), palette.INK)
        well = paint.vgradient(size, [(0, palette.NIGHT_DEEP), (1, palette.NIGHT_MID)], 3, 21)
        paint.paint(layer, paint.rrect(size, (x0 + 3, 3, x0 + 21, 21), 4), well)
        rim = paint.vgradient(size, [(0, palette.GOLD_PALE), (0.5, palette.GOLD),
                                     (1, palette.GOLD_DARK)], 3, 21)
        paint.paint(layer, paint.rrect_frame(size, (x0 + 3, 3, x0 + 21, 21), 4, 1.5), rim)
        if on:
            tick = [(x0 + 6.5, 12.0), (x0 + 10.5, 16.5), (x0 + 18.0, 6.5)]
            paint.paint(layer, paint.line(size, tick, 5.0), palette.INK)
            paint.paint(layer, paint.line(size, tick, 2.8),
                        paint.vgradient(size, [(0, palette.GOLD_PALE), (1, palette.GOLD)], 6, 17))
    return paint.finish_keyed(layer, MATTE)
