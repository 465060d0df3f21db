"""The three animated pointers: strips of 20 frames of 38 x 27, played in a loop.

The arrow's tip is the frame's top-left pixel, since the game puts that corner at the mouse.
Beside the arrow a token turns slowly about its upright axis, one full turn per loop, while the
arrow's face gently brightens and dims: a gold gem on the menu pointer, a man of the side to
move on the two players' pointers.
"""
import math

from PIL import Image

from . import paint, palette, pieces

FRAMES = 20
FW, FH = 38, 27

ARROW = [(0.0, 0.0), (0.0, 21.5), (5.2, 16.6), (9.2, 25.4), (12.9, 23.8), (9.0, 15.4),
         (15.6, 15.4)]


def _arrow(layer, x0, side, glow):
    size = layer.size
    deep, mid, light = side
    shape = paint.polygon(size, [(x0 + x, y) for x, y in ARROW])
    paint.paint(layer, paint.grow(shape, 1.3), palette.INK)
    bright = paint.lerp(light, (255, 255, 255), 0.15 + 0.35 * glow)
    face = paint.vgradient(size, [(0, bright), (0.55, mid), (1, deep)], 0, 25)
    paint.paint(layer, shape, face)
    # A lit bevel along the arrow's left edge.
    edge = paint.line(size, [(x0 + 1.6, 3.0), (x0 + 1.6, 17.5)], 1.1)
    paint.paint(layer, paint.scale_mask(edge, 0.6 + 0.4 * glow), (255, 255, 255))


def _token(layer, x0, frame, side, gem):
    """The turning token: drawn full face, squeezed sideways by the cosine of its angle."""
    size = layer.size
    cx, cy, r = x0 + 27.5, 17.5, 8.0
    angle = 2 * math.pi * frame / FRAMES
    squeeze = abs(math.cos(angle))
    deep, mid, light = side
    rx = max(1.3, r * squeeze)
    if gem:
        outline = paint.diamond(size, cx, cy, rx + 1.3, r + 1.8)
        paint.paint(layer, outline, palette.INK)
        face = paint.vgradient(size, [(0, palette.GOLD_PALE), (0.5, palette.GOLD),
                                      (1, palette.GOLD_DARK)], cy - r, cy + r)
        paint.paint(layer, paint.diamond(size, cx, cy, rx, r + 0.5), face)
        # The lit facet swaps sides as the gem turns.
        facing = math.sin(angle)
        fx = cx - rx * 0.45 if facing >= 0 else cx + rx * 0.45
        paint.paint(layer, paint.diamond(size, fx, cy - r * 0.25, rx * 0.35, r * 0.4),
                    palette.GOLD_PALE)
        return
    paint.paint(layer, paint.ellipse(size, cx, cy, rx + 1.2, r + 1.2), palette.INK)
    if squeeze < 0.25:
        paint.paint(layer, paint.ellipse(size, cx, cy, rx, r), mid)
        return
    layer_r = r
    front = math.cos(angle) >= 0
    stops = [(0, light), (0.5, mid), (1, deep)] if front else [(0, mid), (1, deep)]
    paint.paint(layer, paint.ellipse(size, cx, cy, rx, layer_r),
                paint.vgradient(size, stops, cy - r, cy + r))
    paint.paint(layer, paint.ellipse(size, cx, cy, rx * 0.6, r * 0.6),
                paint.vgradient(size, [(0, mid), (1, light)], cy - r, cy + r))
    paint.paint(layer, paint.ellipse(size, cx - rx * 0.3, cy - r * 0.45, rx * 0.35, r * 0.2),
                (255, 255, 255, 170))


def strip(side, gem):
    out = Image.new("RGB", (FW * FRAMES, FH))
    for f in range(FRAMES):
        layer = paint.canvas(FW, FH)
        glow = 0.5 + 0.5 * math.cos(2 * math.pi * f / FRAMES)
        _token(layer, 0, f, side, gem)
        _arrow(layer, 0, side, glow)
        out.paste(paint.finish_keyed(layer, palette.INK), (f * FW, 0))
    return out


GOLD_SIDE = (palette.GOLD_DARK, palette.GOLD, palette.GOLD_PALE)


def neutral():
    return strip(GOLD_SIDE, gem=True)


def blue():
    return strip(pieces.BLUE_SIDE, gem=False)


def green():
    return strip(pieces.GREEN_SIDE, gem=False)
