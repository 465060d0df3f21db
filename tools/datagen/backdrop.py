"""The full-screen backdrop: night-blue cloth with a faint quilted lattice and a vignette.

It shows behind every screen; during play only its strips left and right of the board are seen.
"""
import math

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from . import noise, palette

W, H = 800, 600


def _vignette():
    """Brightness 0..255: light in the upper middle, falling off towards the corners."""
    sw, sh = W // 8, H // 8
    img = Image.new("L", (sw, sh))
    px = img.load()
    for y in range(sh):
        for x in range(sw):
            dx = (x + 0.5 - sw / 2) / (sw / 2)
            dy = (y + 0.5 - sh * 0.42) / (sh / 2)
            d = math.sqrt(dx * dx * 0.8 + dy * dy)
            px[x, y] = int(255 * max(0.0, min(1.0, 1.0 - 0.62 * d * d)))
    return img.resize((W, H), Image.BICUBIC)


def _lattice():
    """Thin diagonal lines 48 px apart with a small dot where they cross, as a 0..255 mask."""
    ss = 3
    m = Image.new("L", (W * ss, H * ss), 0)
    d = ImageDraw.Draw(m)
    step = 48
    for k in range(-H // step - 2, (W + H) // step + 2):
        x = k * step
        d.line([(x * ss, 0), ((x - H) * ss, H * ss)], fill=255, width=ss)
        d.line([((x - H) * ss, 0), (x * ss, H * ss)], fill=255, width=ss)
    for j in range(0, H // (step // 2) + 2):
        for i in range(0, W // step + 2):
            cx = i * step + (step // 2 if j % 2 else 0)
            cy = j * step // 2
            r = 2.2 * ss
            d.ellipse([cx * ss - r, cy * ss - r, cx * ss + r, cy * ss + r], fill=255)
    return m.resize((W, H), Image.BOX)


# The card behind the menu buttons and option items; the board and the help page cover it.
CARD = (236, 118, 564, 566)


def _card(img):
    """A slightly darker inset card with a soft shadow and a fine gold line inside its edge."""
    ss = 4
    x0, y0, x1, y1 = CARD

    def rounded(box, radius):
        m = Image.new("L", (W * ss, H * ss), 0)
        ImageDraw.Draw(m).rounded_rectangle([v * ss for v in box], radius=radius * ss, fill=255)
        return m.resize((W, H), Image.BOX)

    shadow = rounded((x0 - 2, y0 + 2, x1 + 2, y1 + 6), 22).filter(ImageFilter.GaussianBlur(7))
    img = Image.composite(Image.new("RGB", (W, H), palette.NIGHT_DEEP), img,
                          shadow.point(lambda v: v * 120 // 255))
    card = rounded(CARD, 20)
    img = Image.composite(Image.new("RGB", (W, H), palette.NIGHT_DEEP), img,
                          card.point(lambda v: v * 90 // 255))
    line = ImageChops.subtract(rounded((x0 + 8, y0 + 8, x1 - 8, y1 - 8), 13),
                               rounded((x0 + 9, y0 + 9, x1 - 9, y1 - 9), 12))
    img = Image.composite(Image.new("RGB", (W, H), palette.GOLD_DARK), img,
                          line.point(lambda v: v * 150 // 255))
    edge = ImageChops.subtract(card, rounded((x0 + 1, y0 + 1, x1 - 1, y1 - 1), 19))
    return Image.composite(Image.new("RGB", (W, H), palette.NIGHT_LIGHT), img,
                           edge.point(lambda v: v * 110 // 255))


def make():
    light = _vignette()
    base = Image.composite(Image.new("RGB", (W, H), palette.NIGHT_MID),
                           Image.new("RGB", (W, H), palette.NIGHT_DEEP), light)
    base = noise.shade(base, noise.clouds(W, H, 192, 5, seed=11), 9)

    # The lattice is stitched in a slightly lighter thread, fainter where the cloth is dark.
    thread = _lattice().point(lambda v: v * 60 // 255)
    thread = ImageChops.multiply(thread, light.point(lambda v: 96 + v * 159 // 255))
    stitched = Image.composite(Image.new("RGB", (W, H), palette.NIGHT_LIGHT), base, thread)

    # A shadow under each thread gives it a little depth.
    groove = _lattice().filter(ImageFilter.GaussianBlur(1.2))
    groove = ImageChops.offset(groove, 1, 1).point(lambda v: v * 40 // 255)
    stitched = Image.composite(Image.new("RGB", (W, H), palette.NIGHT_DEEP), stitched, groove)

    return noise.shade(_card(stitched), noise.grain(W, H, seed=12), 5)
