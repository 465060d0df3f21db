"""Checks every file under data/ against what the game needs; returns a list of problems."""
import os
import struct
import subprocess
import tempfile

from . import bmp, layout, level, palette, textures

DATA_LIMIT = 10 * 1024 * 1024


def _corners(x0, y0, w, h):
    return [(x0, y0), (x0 + w - 1, y0), (x0, y0 + h - 1), (x0 + w - 1, y0 + h - 1)]


def _key_spots(tex, img):
    """Points that must be transparent, and points that must be drawn, for one picture."""
    w, h = img.size
    across, down = tex.grid
    iw, ih = w // across, h // down
    images = [(i * iw, j * ih) for j in range(down) for i in range(across)]
    clear, drawn = [], []
    if tex.kind in ("picture", "banner"):
        clear = _corners(0, 0, w, h)
    elif tex.kind in ("button", "men"):
        clear = [p for x0, y0 in images for p in _corners(x0, y0, iw, ih)]
    if tex.kind == "men":
        drawn = [(x0 + iw // 2, y0 + ih // 2) for x0, y0 in images]
    elif tex.kind == "pointer":
        # The arrow's tip, the hot spot, is each frame's top-left pixel.
        clear = [(x0 + iw - 1, 0) for x0, _ in images] + [(x0, h - 1) for x0, _ in images]
        drawn = [(x0, 0) for x0, _ in images] + [(x0 + 3, 10) for x0, _ in images]
    elif tex.kind == "banner":
        lw, lh = tex.least
        # The label's corners lie outside its rounded plate: nothing of the banner
        # may show there when the label is cut out of it.
        clear += [(lw - 1, 0), (0, lh - 1), (lw - 1, lh - 1), (lw - 2, lh - 2), (lw, lh // 2)]
        drawn = [(lw // 2, lh // 2), (w // 2, (lh + h) // 2)]
    return clear, drawn


def _check_texture(tex, img):
    problems = []
    w, h = img.size
    if tex.least == tex.most and (w, h) != tex.least:
        problems.append(f"{tex.path}: {w}x{h}, must be {tex.least[0]}x{tex.least[1]}")
    else:
        if w > tex.most[0] or h > tex.most[1]:
            problems.append(f"{tex.path}: {w}x{h} does not fit in {tex.most[0]}x{tex.most[1]}")
        if w < tex.least[0] or h < tex.least[1]:
            problems.append(f"{tex.path}: {w}x{h} is smaller than {tex.least[0]}x{tex.least[1]}")
    if w % tex.grid[0] or h % tex.grid[1]:
        problems.append(f"{tex.path}: {w}x{h} does not split into {tex.grid[0]}x{tex.grid[1]} images")

    colours = img.getcolors(w * h)
    for _, c in colours:
        if c == palette.KEY:
            if not tex.keyed:
                problems.append(f"{tex.path}: unkeyed picture holds pure green")
        elif palette.maps_to_key(c):
            problems.append(f"{tex.path}: colour {c} turns into the key on the display")
        elif palette.near_key(c):
            problems.append(f"{tex.path}: colour {c} is too close to the key")

    clear, drawn = _key_spots(tex, img)
    for p in clear:
        if img.getpixel(p) != palette.KEY:
            problems.append(f"{tex.path}: pixel {p} should be transparent")
    for p in drawn:
        if img.getpixel(p) == palette.KEY:
            problems.append(f"{tex.path}: pixel {p} should be drawn")
    return problems


def _check_board(img):
    """Men stand on the squares where row + column is odd: those must be the darker ones."""
    problems = []
    # The squares' place in the picture, from their place on the screen.
    left = layout.BOARD_LEFT - layout.BOARD_PICTURE_LEFT
    top = layout.BOARD_TOP - layout.BOARD_PICTURE_TOP
    cell = layout.CELL

    def inside(r, c):
        return (left + cell * c + 2, top + cell * r + 2, left + cell * (c + 1) - 2, top + cell * (r + 1) - 2)

    for r in range(8):
        for c in range(8):
            box = inside(r, c)
            lum = sum(sum(p) for p in img.crop(box).getdata())
            right = inside(r, c + 1) if c < 7 else None
            if right:
                lum_right = sum(sum(p) for p in img.crop(right).getdata())
                if ((r + c) % 2 == 1) != (lum < lum_right):
                    problems.append(f"board square ({r}, {c}) has the wrong shade")
    return problems


def _wav_info(data):
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError("not a RIFF WAVE file")
    pos, fmt = 12, None
    while pos + 8 <= len(data):
        cid, size = struct.unpack_from("<4sI", data, pos)
        if cid == b"fmt ":
            fmt = struct.unpack_from("<HHIIHH", data, pos + 8)
        elif cid == b"data":
            tag, channels, rate, _, align, bits = fmt
            return tag, channels, rate, bits, size // align
        pos += 8 + size + (size & 1)
    raise ValueError("no data chunk")


def _ogg_info(data):
    """Sample rate, channels and length in samples of an Ogg Vorbis file."""
    if data[:4] != b"OggS":
        raise ValueError("not an Ogg file")
    header = data.find(b"\x01vorbis")
    channels, rate = struct.unpack_from("<BI", data, header + 11)
    last = data.rfind(b"OggS")
    granule = struct.unpack_from("<q", data, last + 6)[0]
    return rate, channels, granule


def _decoded_left(path):
    """The left channel of an Ogg Vorbis file, decoded by oggdec, as 16-bit integers."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "music.wav")
        subprocess.run(["oggdec", "-Q", "-o", out, path], check=True)
        with open(out, "rb") as f:
            data = f.read()
    _, channels, _, _, frames = _wav_info(data)
    start = data.find(b"data") + 8
    samples = struct.unpack_from(f"<{frames * channels}h", data, start)
    return samples[0::channels]


def _seam(samples):
    """The jump from the last sample back to the first, against the usual step size."""
    steps = sorted(abs(b - a) for a, b in zip(samples, samples[1:]))
    return abs(samples[0] - samples[-1]) / max(1, steps[int(len(steps) * 0.999)])


def _check_sounds(data_dir):
    problems = []
    with open(os.path.join(data_dir, "Sound", "Button.aud"), "rb") as f:
        tag, channels, rate, bits, frames = _wav_info(f.read())
    if tag != 1 or channels != 1 or bits != 16:
        problems.append("Button.aud: must be 16-bit PCM mono")
    if not 0.02 <= frames / rate <= 0.3:
        problems.append(f"Button.aud: {frames / rate:.3f} s is no short click")

    path = os.path.join(data_dir, "Sound", "BkGnd.mus")
    with open(path, "rb") as f:
        rate, channels, samples = _ogg_info(f.read())
    if not 20 <= samples / rate <= 60:
        problems.append(f"BkGnd.mus: {samples / rate:.1f} s, must be 20 to 60 s")
    left = _decoded_left(path)
    if _seam(left) > 1.0:
        problems.append("BkGnd.mus: the loop point clicks")
    if max(abs(v) for v in left) >= 32767:
        problems.append("BkGnd.mus: clips")
    return problems


def run(data_dir):
    problems = []
    for tex in textures.TABLE:
        path = os.path.join(data_dir, *tex.file_parts())
        try:
            with open(path, "rb") as f:
                img = bmp.decode(f.read())
        except (OSError, ValueError) as e:
            problems.append(f"{tex.path}: {e}")
            continue
        problems += _check_texture(tex, img)
        if tex.path == "Tex\\Background.Tex":
            problems += _check_board(img)

    with open(os.path.join(data_dir, "Level", "Level.dat"), "rb") as f:
        if f.read() != level.encode(level.opening()):
            problems.append("Level.dat is not the standard opening")

    try:
        problems += _check_sounds(data_dir)
    except (OSError, ValueError, struct.error, subprocess.CalledProcessError) as e:
        problems.append(f"sound files: {e}")

    total = sum(os.path.getsize(os.path.join(d, f)) for d, _, fs in os.walk(data_dir) for f in fs)
    if total > DATA_LIMIT:
        problems.append(f"data/ holds {total} bytes, more than {DATA_LIMIT}")
    return problems
