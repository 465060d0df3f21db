#!/usr/bin/python3
"""Composes the game's screens from the files under data/, as the game draws them, into PNGs.

The pictures pass through the display's RGB565 (truncated, widened again by bit replication)
and keyed pictures leave out the pixels that become the key there, so the previews show what
the player will see. Usage: /usr/bin/python3 tools/preview.py [output folder, default /tmp]
"""
import os
import sys

sys.dont_write_bytecode = True

from PIL import Image, ImageChops  # noqa: E402

from datagen import bmp, layout, level, textures  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")


def to565(img):
    def widen(v, bits):
        v >>= 8 - bits
        return (v << (8 - bits)) | (v >> (2 * bits - 8))
    r, g, b = img.split()
    return Image.merge("RGB", (r.point(lambda v: widen(v, 5)), g.point(lambda v: widen(v, 6)),
                               b.point(lambda v: widen(v, 5))))


def key_mask(img):
    """255 where a pixel is drawn, 0 where the display sees the key."""
    r, g, b = img.split()
    key = ImageChops.multiply(ImageChops.multiply(r.point(lambda v: 255 if v < 8 else 0),
                                                  g.point(lambda v: 255 if v >= 252 else 0)),
                              b.point(lambda v: 255 if v < 8 else 0))
    return ImageChops.invert(key)


class Screen:
    def __init__(self):
        self.pics = {}
        for tex in textures.TABLE:
            with open(os.path.join(DATA, *tex.file_parts()), "rb") as f:
                img = bmp.decode(f.read())
            self.pics[tex.path] = (to565(img), key_mask(img) if tex.keyed else None)
        self.frame = Image.new("RGB", (800, 600))

    def blit(self, name, x, y, rect=None, keyed=True):
        img, mask = self.pics[name]
        if rect:
            img = img.crop(rect)
            mask = mask.crop(rect) if mask else None
        if x + img.width > 800 or y + img.height > 600:
            raise ValueError(f"{name} at ({x}, {y}) does not fit on the screen")
        self.frame.paste(img, (x, y), mask if keyed else None)

    def pointer(self, name, frame, x, y):
        self.blit(name, x, y, (frame * 38, 0, frame * 38 + 38, 27))


BUTTONS = [("Start", 296, 155, 209, 37), ("Help", 345, 375, 110, 35),
           ("Options", 283, 265, 235, 35), ("Exit", 304, 485, 192, 36)]


def button(scr, name, x, y, w, h, hover):
    scr.blit(f"Tex\\Menu\\{name}.Tex", x, y, (w, 0, 2 * w, h) if hover else (0, 0, w, h))


def menu(scr, hover="Options"):
    scr.blit("Tex\\BackWall.Tex", 0, 0, keyed=False)
    for name, x, y, w, h in BUTTONS:
        button(scr, name, x, y, w, h, name == hover)
    scr.blit("Tex\\Tarnello.Tex", 25, 98)
    scr.blit("Tex\\Tarnello.Tex", 742, 98)
    scr.pointer("Tex\\MousePtr.Tex", 3, 400, 282)


def options(scr):
    scr.blit("Tex\\BackWall.Tex", 0, 0, keyed=False)
    button(scr, "Back", 362, 510, 124, 37, False)
    scr.blit("Tex\\Menu\\Button.Tex", 485, 202, (24, 0, 48, 24))
    button(scr, "Music", 326, 200, 148, 37, True)
    scr.blit("Tex\\Menu\\Button.Tex", 485, 304, (0, 0, 24, 24))
    button(scr, "Sound", 320, 300, 160, 36, False)
    scr.pointer("Tex\\MousePtr.Tex", 8, 380, 220)


def help_screen(scr, hover=False):
    scr.blit("Tex\\BackWall.Tex", 0, 0, keyed=False)
    scr.blit("Tex\\Help.Tex", 79, 30)
    button(scr, "Back", 362, 510, 124, 37, hover)
    scr.pointer("Tex\\MousePtr.Tex", 14, 430 if hover else 600, 530 if hover else 420)


def board_picture(scr):
    scr.blit("Tex\\BackWall.Tex", 0, 0, keyed=False)
    scr.blit("Tex\\Background.Tex", layout.BOARD_PICTURE_LEFT, layout.BOARD_PICTURE_TOP, keyed=False)


MEN = [(0, 0, 40, 40), (40, 0, 80, 40), (0, 40, 40, 80), (40, 40, 80, 80)]


def game(scr, player):
    board = level.opening()
    board[2][1], board[3][2] = 0, 1          # Blue has stepped forward...
    board[5][4], board[4][3] = 0, 2          # ...and Green has answered
    board[2][3] = 0
    board[3][4] = 3 if player == 1 else 1    # the man of the side to move is selected
    if player == 2:
        board[4][3], board[5][2] = 4, 0
        board[5][4] = 2
    board_picture(scr)
    for r in range(8):
        for c in range(8):
            if 1 <= board[r][c] <= 4:
                scr.blit("Tex\\Button.Tex", *layout.man_top_left(r, c), MEN[board[r][c] - 1])
    if player == 1:
        scr.blit("Tex\\BlueWins.Tex", 0, 5, (0, 0, 121, 36))
        scr.pointer("Tex\\MousePtrBLUE.Tex", 5, 430, 330)
    else:
        scr.blit("Tex\\GreenWins.Tex", 665, 550, (0, 0, 135, 45))
        scr.pointer("Tex\\MousePtrGREEN.Tex", 5, 345, 180)


def result(scr, winner):
    board_picture(scr)
    if winner == 1:
        scr.blit("Tex\\BlueWins.Tex", 203, 284)
    else:
        scr.blit("Tex\\GreenWins.Tex", 197, 278)
    scr.pointer("Tex\\MousePtr.Tex", 0, 520, 470)


def pointers(scr):
    """All 60 pointer frames, four times enlarged, on a dark and a light ground."""
    sheet = Image.new("RGB", (20 * 40 * 4, 6 * 30 * 4))
    for row, name in enumerate(("Tex\\MousePtr.Tex", "Tex\\MousePtrBLUE.Tex",
                                "Tex\\MousePtrGREEN.Tex")):
        for g, ground in enumerate(((24, 32, 56), (226, 198, 152))):
            scr.frame = Image.new("RGB", (800, 600), ground)
            for f in range(20):
                scr.pointer(name, f, 1 + 40 * f, 1)
            strip = scr.frame.crop((0, 0, 800, 30)).resize((3200, 120), Image.NEAREST)
            sheet.paste(strip, (0, (2 * row + g) * 120))
    return sheet


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp"
    os.makedirs(out, exist_ok=True)
    scr = Screen()
    shots = [("menu", lambda: menu(scr)), ("options", lambda: options(scr)),
             ("help", lambda: help_screen(scr)), ("help_back", lambda: help_screen(scr, True)),
             ("game_blue", lambda: game(scr, 1)), ("game_green", lambda: game(scr, 2)),
             ("result_blue", lambda: result(scr, 1)), ("result_green", lambda: result(scr, 2))]
    for name, draw in shots:
        scr.frame = Image.new("RGB", (800, 600))
        draw()
        path = os.path.join(out, f"tarnello_{name}.png")
        scr.frame.save(path)
        print(path)
    pointers(scr).save(os.path.join(out, "tarnello_pointers.png"))
    print(os.path.join(out, "tarnello_pointers.png"))


if __name__ == "__main__":
    main()
