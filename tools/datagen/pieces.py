"""The four men in one 80 x 80 picture: Blue and Green at the top, their selected forms below.

Men are drawn on the walnut squares, so their edges and their shadow are blended against
walnut. A selected man wears a gold ring and a gold star on its crown.
"""
import math

from PIL import Image

from . import paint, palette
from .paint import SS

SIZE = 40
MATTE = palette.WALNUT


def radial(size, cx, cy, r, stops):
    """Image whose colour follows `stops` with the distance from (cx, cy), 0 at the centre, 1 at r.

    Only the disc of radius r is worked out; beyond it the colour is the last stop's.
    """
    img = Image.new("RGB", size, stops[-1][1])
    x0, y0 = max(0, int((cx - r) * SS)), max(0, int((cy - r) * SS))
    x1, y1 = min(size[0], int((cx + r) * SS) + 1), min(size[1], int((cy + r) * SS) + 1)
    if x1 <= x0 or y1 <= y0:
        return img
    part = Image.new("RGB", (x1 - x0, y1 - y0))
    px = part.load()
    for y in range(y0, y1):
        for x in range(x0, x1):
            d = math.hypot((x + 0.5) / SS - cx, (y + 0.5) / SS - cy) / r
            px[x - x0, y - y0] = paint.lerp_stops(stops, min(1.0, d))
    img.paste(part, (x0, y0))
    return img


def draw_man(layer, cx, cy, r, side, selected=False, shadow=palette.WALNUT_DARK):
    """A man of radius r (17.5 on the board) centred on (cx, cy); all sizes scale with r."""
    deep, mid, light = side
    size = layer.size
    k = r / 17.5
    body_r = r - 1.5 * k if selected else r

    paint.paint(layer, paint.ellipse(size, cx + 1.2 * k, cy + 1.8 * k, body_r + 0.6 * k),
                shadow)
    if selected:
        paint.paint(layer, paint.ring(size, cx, cy, r + 2.5 * k, body_r - 0.5 * k),
                    palette.GOLD_DEEP)
        gold = paint.vgradient(size, [(0, (255, 252, 230)), (0.35, palette.GOLD_LIGHT),
                                      (1, palette.GOLD)], cy - r - 1.5, cy + r + 1.5)
        paint.paint(layer, paint.ring(size, cx, cy, r + 1.9 * k, body_r + 0.4 * k), gold)

    # The side of the man, then its crown, slightly raised.
    side_fill = paint.vgradient(size, [(0, light), (0.5, mid), (1, deep)], cy - body_r, cy + body_r)
    paint.paint(layer, paint.ellipse(size, cx, cy, body_r), deep)
    paint.paint(layer, paint.ellipse(size, cx, cy, body_r - 0.8 * k), side_fill)
    crown_r = body_r - 2.6 * k
    crown_y = cy - 0.8 * k
    crown = radial(size, cx - 4 * k, cy - 5 * k, crown_r * 1.6,
                   [(0, paint.lerp(light, (255, 255, 255), 0.25)), (0.45, mid), (1, deep)])
    paint.paint(layer, paint.ellipse(size, cx, crown_y, crown_r), crown)

    # An engraved ring: a dark groove with a lit lower lip.
    paint.paint(layer, paint.ring(size, cx, crown_y, 10.4 * k, 9.2 * k), deep + (200,))
    paint.paint(layer, paint.ring(size, cx + 0.3 * k, cy - 0.2 * k, 10.4 * k, 9.8 * k),
                light + (150,))

    if selected:
        star = paint.polygon(size, _star(cx, crown_y, 6.2 * k, 2.4 * k, 4))
        paint.paint(layer, paint.grow(star, 0.6), palette.GOLD_DEEP)
        paint.paint(layer, star, paint.vgradient(size, [(0, palette.GOLD_PALE), (1, palette.GOLD)],
                                                 crown_y - 6 * k, crown_y + 6 * k))

    gloss = paint.blur(paint.ellipse(size, cx - 5.5 * k, cy - 8.5 * k, 6.5 * k, 3.2 * k), k)
    paint.paint(layer, paint.scale_mask(gloss, 0.55), (255, 255, 255))


def _star(cx, cy, r_out, r_in, points):
    out = []
    for i in range(points * 2):
        a = math.pi * i / points - math.pi / 2
        r = r_out if i % 2 == 0 else r_in
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


BLUE_SIDE = (palette.BLUE_DEEP, palette.BLUE, palette.BLUE_LIGHT)
GREEN_SIDE = (palette.GREEN_DEEP, palette.GREEN, palette.GREEN_LIGHT)


def make():
    layer = paint.canvas(2 * SIZE, 2 * SIZE)
    for col, side in enumerate((BLUE_SIDE, GREEN_SIDE)):
        for row, selected in enumerate((False, True)):
            draw_man(layer, col * SIZE + 20.0, row * SIZE + 20.0, 17.5, side, selected)
    return paint.finish_keyed(layer, MATTE)
