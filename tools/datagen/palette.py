"""The game's colours, and the colour-key rule every keyed picture must keep.

The display truncates to RGB565, so every colour with red < 8, green >= 252 and blue < 8
becomes the key. Drawn pixels keep a wider margin than that (near_key) so that no later tweak
of a colour can slip into the key.
"""

KEY = (0, 255, 0)
KEY_MARGIN_RED = 40
KEY_MARGIN_BLUE = 40


def maps_to_key(c):
    return c[0] < 8 and c[1] >= 252 and c[2] < 8


def near_key(c):
    return c[0] < 24 and c[1] >= 232 and c[2] < 24


# Night-blue backdrop and panels.
NIGHT_DEEP = (10, 14, 28)
NIGHT = (22, 31, 54)
NIGHT_MID = (34, 47, 78)
NIGHT_LIGHT = (58, 76, 118)

# Gold trim and lettering.
GOLD_DEEP = (92, 62, 22)
GOLD_DARK = (150, 108, 44)
GOLD = (214, 172, 88)
GOLD_LIGHT = (246, 220, 148)
GOLD_PALE = (255, 244, 206)
IVORY = (242, 234, 212)
INK = (12, 10, 16)

# The board: maple and walnut in a walnut frame.
MAPLE = (226, 198, 152)
MAPLE_DARK = (206, 172, 122)
WALNUT = (104, 66, 42)
WALNUT_DARK = (78, 48, 30)
FRAME = (54, 34, 22)

# The two sides.
BLUE_DEEP = (14, 34, 96)
BLUE = (40, 92, 196)
BLUE_LIGHT = (120, 172, 246)
GREEN_DEEP = (8, 70, 44)
GREEN = (34, 150, 96)
GREEN_LIGHT = (132, 218, 166)
