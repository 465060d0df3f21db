"""Seeded noise for textures: the same seed always gives the same bytes."""
import random

from PIL import Image, ImageChops


def grain(w, h, seed):
    """Per-pixel white noise, 0..255."""
    rng = random.Random(seed)
    return Image.frombytes("L", (w, h), rng.randbytes(w * h))


def smooth(w, h, cell_w, cell_h, seed):
    """Value noise: a coarse random grid blown up smoothly, 0..255."""
    gw, gh = max(2, w // cell_w + 3), max(2, h // cell_h + 3)
    coarse = grain(gw, gh, seed)
    big = coarse.resize(((gw - 1) * cell_w, (gh - 1) * cell_h), Image.BICUBIC)
    return big.crop((cell_w, cell_h, cell_w + w, cell_h + h))


def clouds(w, h, cell, octaves, seed):
    """Several octaves of value noise, each half the size and half the weight of the last."""
    out = smooth(w, h, cell, cell, seed)
    weight = 0.5
    for i in range(1, octaves):
        cell = max(2, cell // 2)
        layer = smooth(w, h, cell, cell, seed + 101 * i)
        out = Image.blend(out, layer, weight / (1 + weight))
        weight *= 0.5
    return stretch(out)


def stretch(img):
    """Spreads a noise image's values over the whole 0..255 range."""
    lo, hi = img.getextrema()
    if hi <= lo:
        return img
    return img.point(lambda v: (v - lo) * 255 // (hi - lo))


def shade(base, noise, amount):
    """base (RGB) brightened and darkened by noise around 128, by up to `amount` levels."""
    offset = noise.point(lambda v: max(0, min(255, 128 + (v - 128) * amount // 128)))
    up = offset.point(lambda v: max(0, v - 128))
    down = offset.point(lambda v: max(0, 128 - v))
    rgb_up = Image.merge("RGB", (up, up, up))
    rgb_down = Image.merge("RGB", (down, down, down))
    return ImageChops.subtract(ImageChops.add(base, rgb_up, scale=1.0), rgb_down, scale=1.0)
