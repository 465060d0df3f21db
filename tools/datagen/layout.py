"""Where the board lies on the 800 x 600 screen, as the game reads clicks and draws men.

The game's own copy is src/rules/board_layout.h; tests/rules/board_layout_test.cpp reads the
lines below as text and fails when the two disagree, so keep each a plain NAME = number.
"""
BOARD_PICTURE_LEFT = 95
BOARD_PICTURE_TOP = 0
BOARD_LEFT = 100
BOARD_TOP = 0
CELL = 75
MAN_INSET = 17


def man_top_left(row, col):
    return BOARD_LEFT + CELL * col + MAN_INSET, BOARD_TOP + CELL * row + MAN_INSET
