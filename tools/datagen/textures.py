"""The eighteen pictures: the table in textures.txt (file name, size rule, grid and where each is
see-through), and the function that paints each.

The C++ test of the data reads the same table, so the generator's check and the game's test
cannot drift apart.
"""
import os
from dataclasses import dataclass
from typing import Callable, Tuple

from . import backdrop, board, help_page, menu, pieces, pointer, titles

TABLE_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "textures.txt")
KINDS = ("opaque", "picture", "button", "men", "pointer", "banner")

MAKERS = {
    "Tex\\BlueWins.Tex": titles.blue_wins,
    "Tex\\GreenWins.Tex": titles.green_wins,
    "Tex\\Tarnello.Tex": titles.emblem,
    "Tex\\Button.Tex": pieces.make,
    "Tex\\MousePtr.Tex": pointer.neutral,
    "Tex\\MousePtrBLUE.Tex": pointer.blue,
    "Tex\\MousePtrGREEN.Tex": pointer.green,
    "Tex\\Menu\\Start.Tex": lambda: menu.button("Start", 209, 37),
    "Tex\\Menu\\Options.Tex": lambda: menu.button("Options", 235, 35),
    "Tex\\Menu\\Help.Tex": lambda: menu.button("Help", 110, 35),
    "Tex\\Menu\\Exit.Tex": lambda: menu.button("Exit", 192, 36),
    "Tex\\Menu\\Music.Tex": lambda: menu.button("Music", 148, 37),
    "Tex\\Menu\\Sound.Tex": lambda: menu.button("Sound", 160, 36),
    "Tex\\Menu\\Button.Tex": menu.check_box,
    "Tex\\Menu\\Back.Tex": lambda: menu.button("Back", 124, 37),
    "Tex\\Background.Tex": board.make,
    "Tex\\BackWall.Tex": backdrop.make,
    "Tex\\Help.Tex": help_page.make,
}


@dataclass(frozen=True)
class Texture:
    path: str                 # the game's name, with backslashes
    least: Tuple[int, int]    # at least this size
    most: Tuple[int, int]     # at most this size
    grid: Tuple[int, int]     # images across and down
    kind: str                 # one of KINDS
    make: Callable

    @property
    def keyed(self):
        return self.kind != "opaque"

    def file_parts(self):
        return self.path.split("\\")


def _pair(text):
    a, b = text.split("x")
    return int(a), int(b)


def read_table(path=TABLE_FILE):
    table = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            fields = line.split("#", 1)[0].split()
            if not fields:
                continue
            if len(fields) != 5 or fields[4] not in KINDS:
                raise ValueError(f"{path}:{number}: not a table row: {line.strip()}")
            name, least, most, grid, kind = fields
            table.append(Texture(name, _pair(least), _pair(most), _pair(grid), kind, MAKERS[name]))
    return table


TABLE = read_table()
