"""The eighteen pictures: file name, size rule, colour key and the function that paints each.

`size` is the exact size the game's layout needs; where the game draws the whole picture at a
fixed point, `fit` is the largest size that stays on the 800 x 600 screen from there and `least`
the smallest that the game reads from it.
"""
from dataclasses import dataclass
from typing import Callable, Optional, Tuple

from . import backdrop, board, help_page, menu, pieces, pointer, titles


@dataclass(frozen=True)
class Texture:
    path: str                                 # the game's name, with backslashes
    keyed: bool
    make: Callable
    size: Optional[Tuple[int, int]] = None    # exact size, when the layout fixes it
    fit: Optional[Tuple[int, int]] = None     # at most this size, when drawn whole at a point
    least: Tuple[int, int] = (1, 1)           # at least this size

    def file_parts(self):
        return self.path.split("\\")


def _at(x, y):
    return (800 - x, 600 - y)


TABLE = [
    Texture("Tex\\BlueWins.Tex", True, titles.blue_wins, fit=_at(203, 284), least=(121, 36)),
    Texture("Tex\\GreenWins.Tex", True, titles.green_wins, fit=_at(197, 278), least=(135, 45)),
    Texture("Tex\\Tarnello.Tex", True, titles.emblem, fit=(58, 600 - 98)),
    Texture("Tex\\Button.Tex", True, pieces.make, size=(80, 80)),
    Texture("Tex\\MousePtr.Tex", True, pointer.neutral, size=(760, 27)),
    Texture("Tex\\MousePtrBLUE.Tex", True, pointer.blue, size=(760, 27)),
    Texture("Tex\\MousePtrGREEN.Tex", True, pointer.green, size=(760, 27)),
    Texture("Tex\\Menu\\Start.Tex", True, lambda: menu.button("Start", 209, 37), size=(418, 37)),
    Texture("Tex\\Menu\\Options.Tex", True, lambda: menu.button("Options", 235, 35),
            size=(470, 35)),
    Texture("Tex\\Menu\\Help.Tex", True, lambda: menu.button("Help", 110, 35), size=(220, 35)),
    Texture("Tex\\Menu\\Exit.Tex", True, lambda: menu.button("Exit", 192, 36), size=(384, 36)),
    Texture("Tex\\Menu\\Music.Tex", True, lambda: menu.button("Music", 148, 37), size=(296, 37)),
    Texture("Tex\\Menu\\Sound.Tex", True, lambda: menu.button("Sound", 160, 36), size=(320, 36)),
    Texture("Tex\\Menu\\Button.Tex", True, menu.check_box, size=(48, 24)),
    Texture("Tex\\Menu\\Back.Tex", True, lambda: menu.button("Back", 124, 37), size=(248, 37)),
    Texture("Tex\\Background.Tex", False, board.make, fit=_at(95, 0), least=(610, 600)),
    Texture("Tex\\BackWall.Tex", False, backdrop.make, size=(800, 600)),
    Texture("Tex\\Help.Tex", True, help_page.make, fit=_at(79, 30)),
]
