"""The button click: 60 ms of mono sound, a bright tick over a short wooden knock."""
import math
import random

from . import wav

RATE = 44100
LENGTH = 0.06


def samples():
    rng = random.Random(7)
    n = int(RATE * LENGTH)
    out = []
    hp_prev_in = hp_prev_out = 0.0
    for i in range(n):
        t = i / RATE
        # High-passed noise: the crisp edge of the click, gone within a few milliseconds.
        x = rng.uniform(-1.0, 1.0)
        hp = 0.86 * (hp_prev_out + x - hp_prev_in)
        hp_prev_in, hp_prev_out = x, hp
        edge = 0.55 * hp * math.exp(-t / 0.0016)
        tick = 0.6 * math.sin(2 * math.pi * 3150 * t) * math.exp(-t / 0.004)
        # The knock falls slightly in pitch, as a struck piece of wood does.
        knock = 0.5 * math.sin(2 * math.pi * (1250 * t - 2500 * t * t)) * math.exp(-t / 0.011)
        attack = min(1.0, i / (RATE * 0.0003))
        release = min(1.0, (n - 1 - i) / (RATE * 0.008))
        out.append((edge + tick + knock) * attack * release)
    peak = max(abs(v) for v in out)
    return [0.8 * v / peak for v in out]


def make_file():
    return wav.encode([samples()], RATE)
