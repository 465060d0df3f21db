"""Drawing helpers shared by every picture.

Pictures are painted as RGBA layers at SS times their final size, with all geometry given in
final pixels, then reduced. A keyed picture has no partial transparency: a reduced pixel that is
mostly covered is blended with a matte (the colour it will mostly be drawn over) and kept, the
rest becomes the colour key. So anti-aliased edges never blend towards pure green.
"""
from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from . import palette

SS = 4
FONT_DIR = "/usr/share/fonts/truetype/dejavu/"
SERIF_BOLD = "DejaVuSerif-Bold.ttf"
SERIF = "DejaVuSerif.ttf"
SANS = "DejaVuSans.ttf"
SANS_BOLD = "DejaVuSans-Bold.ttf"

_fonts = {}


def font(name, px, scale=SS):
    key = (name, round(px * scale))
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(FONT_DIR + name, key[1])
    return _fonts[key]


def s(v):
    return int(round(v * SS))


def canvas(w, h):
    return Image.new("RGBA", (w * SS, h * SS), (0, 0, 0, 0))


def paint(dst, mask, fill):
    """Composites `fill` (a colour or an image of dst's size) through `mask` onto dst."""
    box = mask.getbbox()
    if box is None:
        return dst
    alpha = mask.crop(box)
    if isinstance(fill, tuple):
        src = Image.new("RGBA", alpha.size, fill[:3] + (255,))
        if len(fill) == 4 and fill[3] != 255:
            alpha = alpha.point(lambda v, a=fill[3]: v * a // 255)
    else:
        src = fill.crop(box).convert("RGBA")
        alpha = ImageChops.multiply(alpha, src.getchannel("A"))
    src.putalpha(alpha)
    dst.alpha_composite(src, dest=box[:2])
    return dst


def _around(mask, margin):
    """The mask's bounding box widened by margin (layer pixels), clipped to the mask."""
    box = mask.getbbox()
    if box is None:
        return None
    return (max(0, box[0] - margin), max(0, box[1] - margin),
            min(mask.width, box[2] + margin), min(mask.height, box[3] + margin))


def _filtered(mask, margin, f):
    box = _around(mask, margin)
    out = Image.new("L", mask.size, 0)
    if box is not None:
        out.paste(f(mask.crop(box)), box[:2])
    return out


def ellipse(size, cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).ellipse([s(cx - rx), s(cy - ry), s(cx + rx) - 1, s(cy + ry) - 1], fill=255)
    return m


def ring(size, cx, cy, r_out, r_in):
    return ImageChops.subtract(ellipse(size, cx, cy, r_out), ellipse(size, cx, cy, r_in))


def rrect(size, box, radius):
    x0, y0, x1, y1 = box
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).rounded_rectangle([s(x0), s(y0), s(x1) - 1, s(y1) - 1], radius=s(radius),
                                        fill=255)
    return m


def rrect_frame(size, box, radius, width):
    x0, y0, x1, y1 = box
    inner = rrect(size, (x0 + width, y0 + width, x1 - width, y1 - width), max(radius - width, 0))
    return ImageChops.subtract(rrect(size, box, radius), inner)


def polygon(size, points):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).polygon([(s(x), s(y)) for x, y in points], fill=255)
    return m


def line(size, points, width):
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).line([(s(x), s(y)) for x, y in points], fill=255, width=s(width))
    return m


def diamond(size, cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return polygon(size, [(cx, cy - ry), (cx + rx, cy), (cx, cy + ry), (cx - rx, cy)])


def grow(mask, px):
    """Dilates a mask by about px final pixels (an outline around a shape)."""
    steps = s(px)

    def dilate(m):
        for _ in range(steps):
            m = m.filter(ImageFilter.MaxFilter(3))
        return m
    return _filtered(mask, steps + 1, dilate)


def shrink(mask, px):
    """Erodes a mask by about px final pixels."""
    steps = s(px)

    def erode(m):
        for _ in range(steps):
            m = m.filter(ImageFilter.MinFilter(3))
        return m
    return _filtered(mask, 2, erode)


def edge(mask, px):
    """The inner band of a shape, px final pixels wide: a rim that follows any outline."""
    return ImageChops.subtract(mask, shrink(mask, px))


def blur(mask, px):
    return _filtered(mask, s(px) * 3 + 2, lambda m: m.filter(ImageFilter.GaussianBlur(px * SS)))


def shift(mask, dx, dy):
    out = Image.new(mask.mode, mask.size, 0)
    out.paste(mask, (s(dx), s(dy)))
    return out


def scale_mask(mask, factor):
    return mask.point(lambda v: min(255, int(v * factor)))


def cap_height(name, px):
    box = font(name, px).getbbox("H", anchor="ls")
    return -box[1] / SS


def text_width(text, name, px):
    box = font(name, px).getbbox(text, anchor="ls")
    return (box[2] - box[0]) / SS


def text(size, txt, name, px, cx, cy, stroke=0):
    """Mask of `txt` centred on its ink width at cx and on its capital height at cy."""
    f = font(name, px)
    box = f.getbbox(txt, anchor="ls")
    x = s(cx) - (box[0] + box[2]) / 2
    y = s(cy) + s(cap_height(name, px)) / 2
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).text((x, y), txt, font=f, fill=255, anchor="ls", stroke_width=s(stroke))
    return m


def text_at(size, txt, name, px, x, baseline):
    """Mask of `txt` starting at x (final pixels) on the given baseline."""
    m = Image.new("L", size, 0)
    ImageDraw.Draw(m).text((s(x), s(baseline)), txt, font=font(name, px), fill=255, anchor="ls")
    return m


def vgradient(size, stops, y0=0, y1=None):
    """Vertical gradient image; stops are (t, colour) with t from 0 at y0 to 1 at y1 (final px)."""
    w, h = size
    top, bottom = s(y0), s(y1) if y1 is not None else h
    col = Image.new("RGB", (1, h))
    px = col.load()
    for y in range(h):
        t = min(1.0, max(0.0, (y - top) / max(1, bottom - top)))
        px[0, y] = lerp_stops(stops, t)
    return col.resize((w, h), Image.NEAREST)


def lerp(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def lerp_stops(stops, t):
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return lerp(c0, c1, 0 if t1 == t0 else (t - t0) / (t1 - t0))
    return stops[-1][1]


def reduce(layer):
    return layer.resize((layer.width // SS, layer.height // SS), Image.BOX)


def finish_keyed(layer, matte):
    """Reduces a layer to a keyed RGB picture: covered pixels over `matte`, the rest pure green."""
    small = reduce(layer)
    under = Image.new("RGBA", small.size, matte + (255,)) if isinstance(matte, tuple) \
        else matte.convert("RGBA")
    drawn = Image.alpha_composite(under, small).convert("RGB")
    keep = small.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    out = Image.composite(drawn, Image.new("RGB", small.size, palette.KEY), keep)
    return keep_off_key(out)


def keep_off_key(img):
    """Moves any drawn colour that the display could confuse with the key well away from it."""
    data = list(img.getdata())
    changed = False
    for i, c in enumerate(data):
        if c != palette.KEY and palette.near_key(c):
            data[i] = (palette.KEY_MARGIN_RED, c[1], palette.KEY_MARGIN_BLUE)
            changed = True
    if changed:
        img = Image.new("RGB", img.size)
        img.putdata(data)
    return img
