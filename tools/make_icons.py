#!/usr/bin/python3
"""Makes the desktop icon in every size under packaging/icons/, from the game's own men.

Run from anywhere with Debian's Python: /usr/bin/python3 tools/make_icons.py
A corner of the board in its walnut frame, a Blue man and a Green man on its dark squares, drawn
at 256 px by the code that draws the men of Tex/Button.Tex, then reduced for the smaller sizes.
Every run writes the same bytes.
"""
import os
import sys

sys.dont_write_bytecode = True

from PIL import Image, ImageChops  # noqa: E402

from datagen import paint, palette, pieces  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ICONS = os.path.join(ROOT, "packaging", "icons", "hicolor")
NAME = "io.github.tarnello.Tarnello.png"
SIZES = (16, 24, 32, 48, 64, 128, 256)
FULL = 256


def draw():
    layer = paint.canvas(FULL, FULL)
    size = layer.size
    paint.paint(layer, paint.rrect(size, (8, 8, 248, 248), 30), palette.FRAME)
    paint.paint(layer, paint.rrect_frame(size, (13, 13, 243, 243), 25, 3), palette.GOLD_DARK)

    inner = paint.rrect(size, (20, 20, 236, 236), 18)
    cell = (236 - 20) / 2
    for row in (0, 1):
        for col in (0, 1):
            x0, y0 = 20 + col * cell, 20 + row * cell
            square = paint.rrect(size, (x0, y0, x0 + cell, y0 + cell), 0)
            dark = (row + col) % 2 == 1
            paint.paint(layer, ImageChops.multiply(square, inner), palette.WALNUT if dark else palette.MAPLE)

    radius = 40
    for (row, col), side in (((0, 1), pieces.BLUE_SIDE), ((1, 0), pieces.GREEN_SIDE)):
        centre = (20 + (col + 0.5) * cell, 20 + (row + 0.5) * cell)
        pieces.draw_man(layer, centre[0], centre[1], radius, side)
    return paint.reduce(layer)


def main():
    full = draw()
    for n in SIZES:
        icon = full if n == FULL else full.resize((n, n), Image.LANCZOS)
        folder = os.path.join(ICONS, f"{n}x{n}", "apps")
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, NAME)
        icon.save(path, optimize=True)
        print(f"{os.path.relpath(path, ROOT):60} {os.path.getsize(path):7} bytes")


if __name__ == "__main__":
    main()
