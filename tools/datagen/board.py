"""The board picture, drawn at (95, 0): 8 x 8 squares of 75 px from x = 100, y = 0 on screen,
so from x = 5 in the picture, inside a 5 px walnut-and-gold frame at left and right (layout.py).

Men stand on the squares where row + column is odd; those are the dark walnut squares.
"""
from PIL import Image

from . import layout, noise, palette

FRAME_W = layout.BOARD_LEFT - layout.BOARD_PICTURE_LEFT
CELL = layout.CELL
W, H = 2 * FRAME_W + 8 * CELL, 8 * CELL


def is_dark(row, col):
    return (row + col) % 2 == 1


def _grain(seed, across):
    """Wood grain for one square: long streaks plus fine fibres, along or across."""
    if across:
        streaks = noise.smooth(CELL, CELL, 3, 60, seed)
        fibres = noise.smooth(CELL, CELL, 1, 12, seed + 1)
    else:
        streaks = noise.smooth(CELL, CELL, 60, 3, seed)
        fibres = noise.smooth(CELL, CELL, 12, 1, seed + 1)
    return noise.stretch(Image.blend(streaks, fibres, 0.35))


def _square(row, col):
    dark = is_dark(row, col)
    base = palette.WALNUT if dark else palette.MAPLE
    tile = Image.new("RGB", (CELL, CELL), base)
    tile = noise.shade(tile, _grain(1000 + 8 * row + col, (row + col) % 4 < 2), 14 if dark else 12)

    # A slight bevel: light on the top and left edge, shade on the bottom and right.
    px = tile.load()
    for i in range(CELL):
        for x, y, d in ((i, 0, 14), (0, i, 10), (i, CELL - 1, -16), (CELL - 1, i, -12)):
            r, g, b = px[x, y]
            px[x, y] = (max(0, min(255, r + d)), max(0, min(255, g + d)), max(0, min(255, b + d)))
    return tile


FRAME_COLUMNS = [(28, 16, 10), palette.FRAME, palette.GOLD_DARK, palette.GOLD, (40, 25, 15)]


def make():
    board = Image.new("RGB", (W, H))
    for row in range(8):
        for col in range(8):
            board.paste(_square(row, col), (FRAME_W + CELL * col, CELL * row))

    strip = Image.new("RGB", (FRAME_W, H))
    for x, colour in enumerate(FRAME_COLUMNS):
        strip.paste(colour, (x, 0, x + 1, H))
    strip = noise.shade(strip, noise.smooth(FRAME_W, H, 1, 40, seed=77), 10)
    board.paste(strip, (0, 0))
    board.paste(strip.transpose(Image.FLIP_LEFT_RIGHT), (W - FRAME_W, 0))
    return board
