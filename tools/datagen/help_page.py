"""The help page, drawn at (79, 30) with the Back item over it at (362, 510).

A night-blue panel in a gold frame: the rules in a column of text at the left, two small board
diagrams and the keys at the right, and room at the bottom middle for the Back item.
"""
from PIL import Image

from . import board, noise, paint, palette, pieces, titles
from .paint import SANS, SANS_BOLD, SERIF_BOLD

W, H = 642, 540
BACK_BOX = (362 - 79, 510 - 30, 486 - 79, 547 - 30)   # where the Back item lands on the page

BODY_PX = 14
LINE = 19
TEXT_X0, TEXT_X1 = 40, 392

SECTIONS = [
    ("Moving",
     "Blue and Green take turns at the same mouse. Click one of your men, then the square "
     "it should go to. A man steps one square diagonally forward onto an empty square: "
     "Blue moves down the board, Green moves up."),
    ("Capturing",
     "Jump diagonally forward over an enemy man onto the empty square just behind it, and "
     "the man you jump is taken. A capture earns you another move, with any of your men. "
     "Captures are never compulsory, and there are no kings: a man that reaches the far "
     "side stays there."),
    ("Winning",
     "The game ends when one side has taken 12 men, or when the player to move cannot "
     "move. The side with more captures wins; with equal captures nobody wins."),
]

KEYS = [("Enter", "start a game"), ("Escape", "back to the menu"), ("F9", "save a picture")]


def wrap(txt, name, px, width):
    f = paint.font(name, px, 1)
    lines, current = [], ""
    for word in txt.split():
        trial = word if not current else current + " " + word
        if f.getlength(trial) <= width:
            current = trial
        else:
            lines.append(current)
            current = word
    if current:
        lines.append(current)
    return lines


def _frame(layer):
    size = layer.size
    box = (0.5, 0.5, W - 0.5, H - 0.5)
    paint.paint(layer, paint.rrect(size, box, 18), palette.INK)
    inner = (2, 2, W - 2, H - 2)
    cloth = Image.new("RGB", size, palette.NIGHT)
    cloth = noise.shade(cloth, noise.clouds(size[0], size[1], 256, 4, seed=31), 10)
    shading = paint.vgradient(size, [(0, palette.NIGHT_MID), (1, palette.NIGHT_DEEP)], 0, H)
    cloth = Image.blend(cloth, shading, 0.5)
    paint.paint(layer, paint.rrect(size, inner, 17), cloth)
    rim = paint.vgradient(size, [(0, palette.GOLD_PALE), (0.3, palette.GOLD),
                                 (1, palette.GOLD_DARK)], 0, H)
    paint.paint(layer, paint.rrect_frame(size, inner, 17, 2.4), rim)
    paint.paint(layer, paint.rrect_frame(size, (10, 10, W - 10, H - 10), 11, 1.0),
                palette.GOLD_DARK)


def _heading(layer, txt, x, baseline):
    size = layer.size
    m = paint.text_at(size, txt, SERIF_BOLD, 18, x, baseline)
    paint.paint(layer, paint.shift(paint.grow(m, 0.6), 1, 1), palette.INK)
    paint.paint(layer, m, paint.vgradient(size, [(0, palette.GOLD_PALE), (1, palette.GOLD)],
                                          baseline - 14, baseline))


def _body(layer, lines, x, baseline, colour=palette.IVORY, name=SANS, px=BODY_PX):
    size = layer.size
    for i, ln in enumerate(lines):
        paint.paint(layer, paint.text_at(size, ln, name, px, x, baseline + i * LINE), colour)
    return baseline + len(lines) * LINE


def _arrow(layer, a, b, colour):
    """A straight arrow from a to b with a solid head."""
    size = layer.size
    (x0, y0), (x1, y1) = a, b
    dx, dy = x1 - x0, y1 - y0
    n = (dx * dx + dy * dy) ** 0.5
    ux, uy = dx / n, dy / n
    base = (x1 - ux * 8, y1 - uy * 8)
    head = [(x1, y1), (base[0] - uy * 5, base[1] + ux * 5), (base[0] + uy * 5, base[1] - ux * 5)]
    paint.paint(layer, paint.grow(paint.line(size, [a, base], 2.6), 1.0), palette.INK)
    paint.paint(layer, paint.grow(paint.polygon(size, head), 1.0), palette.INK)
    paint.paint(layer, paint.line(size, [a, base], 2.6), colour)
    paint.paint(layer, paint.polygon(size, head), colour)


def _diagram(layer, x0, y0, cols, rows, cell, men, arrows, caption):
    """A small piece of board with men, move arrows and a caption under it."""
    size = layer.size
    wood = board.make()
    paint.paint(layer, paint.rrect(size, (x0 - 3, y0 - 3, x0 + cols * cell + 3,
                                          y0 + rows * cell + 3), 3), palette.INK)
    paint.paint(layer, paint.rrect(size, (x0 - 2, y0 - 2, x0 + cols * cell + 2,
                                          y0 + rows * cell + 2), 3), palette.GOLD_DARK)
    for r in range(rows):
        for c in range(cols):
            dark = (r + c) % 2 == 1
            src = (board.FRAME_W + board.CELL * (1 if dark else 0), 0)
            tile = wood.crop((src[0], src[1], src[0] + board.CELL, board.CELL))
            tile = tile.resize((cell * paint.SS, cell * paint.SS), Image.LANCZOS)
            layer.paste(tile.convert("RGBA"), (paint.s(x0 + c * cell), paint.s(y0 + r * cell)))
    for (r, c), side in men.items():
        pieces.draw_man(layer, x0 + (c + 0.5) * cell, y0 + (r + 0.5) * cell, cell * 0.36, side)
    for a, b in arrows:
        _arrow(layer, (x0 + (a[1] + 0.5) * cell, y0 + (a[0] + 0.5) * cell),
               (x0 + (b[1] + 0.5) * cell, y0 + (b[0] + 0.5) * cell), palette.GOLD_LIGHT)
    cx = x0 + cols * cell / 2
    paint.paint(layer, paint.text(size, caption, SANS, 12.5, cx, y0 + rows * cell + 16),
                palette.IVORY)


def make():
    layer = paint.canvas(W, H)
    size = layer.size
    _frame(layer)

    title = paint.text(size, "How to play", SERIF_BOLD, 30, W / 2, 44)
    titles.gold_letters(layer, title, 30, 58)
    titles.ornament_rule(layer, W / 2, 72, 150)

    y = 108
    for heading, txt in SECTIONS:
        _heading(layer, heading, TEXT_X0, y)
        y = _body(layer, wrap(txt, SANS, BODY_PX, TEXT_X1 - TEXT_X0), TEXT_X0, y + 23) + 14

    col_x = 430
    blue, green = pieces.BLUE_SIDE, pieces.GREEN_SIDE
    _diagram(layer, col_x, 96, 4, 2, 40, {(0, 1): blue, (1, 2): green},
             [((0, 1), (1, 0))], "Blue steps forward")
    _diagram(layer, col_x, 214, 4, 3, 40, {(0, 1): blue, (1, 2): green},
             [((0, 1), (2, 3))], "Blue jumps and takes")

    _heading(layer, "Keys", col_x, 388)
    key_y = 413
    for key, what in KEYS:
        kw = paint.text_width(key, SANS_BOLD, 12) + 14
        cap = (col_x, key_y - 14, col_x + kw, key_y + 5)
        paint.paint(layer, paint.rrect(size, cap, 4), palette.INK)
        paint.paint(layer, paint.rrect(size, (cap[0] + 1, cap[1] + 1, cap[2] - 1, cap[3] - 1), 3),
                    paint.vgradient(size, [(0, palette.IVORY), (1, (188, 180, 160))],
                                    cap[1], cap[3]))
        paint.paint(layer, paint.text_at(size, key, SANS_BOLD, 12, col_x + 7, key_y - 0.5),
                    palette.INK)
        paint.paint(layer, paint.text_at(size, what, SANS, BODY_PX, cap[2] + 8, key_y),
                    palette.IVORY)
        key_y += 25

    return paint.finish_keyed(layer, palette.NIGHT)
