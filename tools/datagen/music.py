"""The background music: a calm 16-bar piece in D major at 80 beats a minute, 48 s long.

Harp arpeggios, a soft electric-piano tune, a string pad and a round bass, with a little room
reverb. The piece is rendered as a circle: a note that rings past the end carries on at the
start, and the reverb runs over two rounds of which the second is kept. So the last sample
leads into the first like any two neighbours, and the loop has no seam.
"""
import math

from . import wav

RATE = 32000
BPM = 80
BEAT = 60.0 / BPM
BARS = 16
N = int(round(BARS * 4 * BEAT * RATE))

NOTE = {"C": 0, "C#": 1, "D": 2, "D#": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "G#": 8, "A": 9,
        "A#": 10, "B": 11}


def midi(name):
    """'F#5' -> 78."""
    return 12 * (int(name[-1]) + 1) + NOTE[name[:-1]]


def hz(m):
    return 440.0 * 2 ** ((m - 69) / 12)


# Each bar: the bass note, and the chord's notes from the bottom up.
CHORDS = [
    ("D2", ["D3", "F#3", "A3"]),
    ("C#2", ["A2", "E3", "A3", "C#4"]),
    ("B1", ["B2", "F#3", "B3", "D4"]),
    ("G1", ["G2", "D3", "G3", "B3"]),
    ("D2", ["D3", "A3", "D4", "F#4"]),
    ("G1", ["G2", "D3", "G3", "B3"]),
    ("E2", ["E3", "B3", "E4", "G4"]),
    ("A1", ["A2", "E3", "A3", "C#4"]),
    ("B1", ["B2", "F#3", "B3", "D4"]),
    ("F#2", ["F#2", "C#3", "F#3", "A3"]),
    ("G1", ["G2", "D3", "G3", "B3"]),
    ("D2", ["D3", "A3", "D4", "F#4"]),
    ("E2", ["E3", "B3", "E4", "G4"]),
    ("G1", ["G2", "D3", "G3", "B3"]),
    ("A1", ["A2", "D3", "E3", "A3"]),
    ("A1", ["A2", "E3", "A3", "C#4"]),
]

# The tune, bar by bar: (note or None for a rest, length in beats).
TUNE = [
    [("F#5", 2), ("E5", 1), ("D5", 1)], [("E5", 3), ("A4", 1)],
    [("D5", 1.5), ("C#5", 0.5), ("B4", 2)], [("G4", 1), ("A4", 1), ("B4", 1), ("D5", 1)],
    [("A5", 2), ("F#5", 1), ("A5", 1)], [("B5", 2), ("A5", 1), ("G5", 1)],
    [("G5", 1.5), ("F#5", 0.5), ("E5", 2)], [("C#5", 1), ("D5", 1), ("E5", 2)],
    [("F#5", 2), ("D5", 1), ("F#5", 1)], [("E5", 1.5), ("C#5", 0.5), ("A4", 2)],
    [("D5", 1), ("B4", 1), ("D5", 1), ("G5", 1)], [("F#5", 3), (None, 1)],
    [("G5", 1.5), ("F#5", 0.5), ("E5", 1), ("B4", 1)], [("D5", 2), ("B4", 1), ("D5", 1)],
    [("D5", 2), ("E5", 2)], [("C#5", 2), ("A4", 1), (None, 1)],
]

# Which chord note each eighth of the arpeggio plays, counted from the top of the chord down
# an octave (0 = lowest chord note); the pattern climbs and falls back once per bar.
ARPEGGIO = [0, 1, 2, 3, 4, 3, 2, 1]


def _release(n, fade):
    """Multipliers that bring the last `fade` samples of a note smoothly to silence."""
    tail = [0.5 + 0.5 * math.cos(math.pi * (i + 1) / fade) for i in range(fade)]
    return [1.0] * (n - fade) + tail


_cache = {}


def _cached(key, build):
    if key not in _cache:
        _cache[key] = build()
    return _cache[key]


def harp(m):
    def build():
        n = int(2.4 * RATE)
        out = [0.0] * n
        for h, amp in ((1, 1.0), (2, 0.42), (3, 0.18), (4, 0.07)):
            w = 2 * math.pi * hz(m) * h * (1 + 0.0004 * h * h) / RATE
            k = (1.6 + 1.7 * h) / RATE
            out = [a + amp * math.sin(w * i) * math.exp(-k * i) for i, a in enumerate(out)]
        attack = int(0.003 * RATE)
        env = [min(1.0, i / attack) for i in range(n)]
        return [a * e * r for a, e, r in zip(out, env, _release(n, int(0.05 * RATE)))]
    return _cached(("harp", m), build)


def epiano(m, beats):
    """Two-operator FM: a bright strike that mellows as the modulation dies away."""
    def build():
        hold = beats * BEAT
        n = int((hold + 0.6) * RATE)
        w = 2 * math.pi * hz(m) / RATE
        out = []
        for i in range(n):
            t = i / RATE
            index = 1.1 * math.exp(-t / 0.3) + 0.18
            env = min(1.0, t / 0.008) * math.exp(-t / 1.6)
            if t > hold:
                env *= math.exp(-(t - hold) / 0.12)
            out.append(env * math.sin(w * i + index * math.sin(w * i)))
        return [a * r for a, r in zip(out, _release(n, int(0.03 * RATE)))]
    return _cached(("epiano", m, beats), build)


def pad(m, seconds):
    """Two slightly detuned voices per note, swelling in and fading out slowly."""
    def build():
        n = int((seconds + 1.4) * RATE)
        out = []
        f = hz(m)
        wa, wb = 2 * math.pi * f * 0.9975 / RATE, 2 * math.pi * f * 1.0025 / RATE
        for i in range(n):
            t = i / RATE
            swell = math.sin(0.5 * math.pi * min(1.0, t / 1.0))
            fade = math.exp(-(t - seconds) / 0.45) if t > seconds else 1.0
            v = math.sin(wa * i) + math.sin(wb * i) + 0.2 * math.sin(2 * wa * i)
            out.append(v * swell * swell * fade)
        return [a * r for a, r in zip(out, _release(n, int(0.2 * RATE)))]
    return _cached(("pad", m, seconds), build)


def bass(m, beats):
    def build():
        hold = beats * BEAT
        n = int((hold + 0.3) * RATE)
        w = 2 * math.pi * hz(m) / RATE
        out = []
        for i in range(n):
            t = i / RATE
            env = min(1.0, t / 0.012) * math.exp(-t / 1.8)
            if t > hold:
                env *= math.exp(-(t - hold) / 0.08)
            tone = math.sin(w * i) + 0.3 * math.sin(2 * w * i) + 0.08 * math.sin(3 * w * i)
            out.append(env * tone)
        return [a * r for a, r in zip(out, _release(n, int(0.02 * RATE)))]
    return _cached(("bass", m, beats), build)


def pan(position):
    """Left and right gains for a position from -1 (left) to 1 (right), at equal power."""
    a = (position + 1) * math.pi / 4
    return math.cos(a), math.sin(a)


def mix_in(buf, start, note, gain):
    """Adds a note into the circular buffer: whatever runs past the end goes on at the start."""
    i, pos = start % N, 0
    while pos < len(note):
        size = min(len(note) - pos, N - i)
        buf[i:i + size] = [a + gain * b for a, b in zip(buf[i:i + size], note[pos:pos + size])]
        pos += size
        i = 0


def place(left, right, start, note, gain, position):
    gl, gr = pan(position)
    mix_in(left, start, note, gain * gl)
    mix_in(right, start, note, gain * gr)


def at(bar, beat):
    return int(round((bar * 4 + beat) * BEAT * RATE))


def score():
    """The mix without the bass (left, right), which also feeds the reverb, and the bass."""
    left, right, low = [0.0] * N, [0.0] * N, [0.0] * N
    for bar, (low_note, chord) in enumerate(CHORDS):
        notes = [midi(c) for c in chord]
        ladder = sorted(set(notes + [x + 12 for x in notes]))[:5]
        for k, step in enumerate(ARPEGGIO):
            accent = 1.0 if k % 2 == 0 else 0.8
            place(left, right, at(bar, k * 0.5), harp(ladder[step]), 0.085 * accent,
                  -0.45 + 0.9 * step / 4)
        for j, m in enumerate(notes[-3:]):
            place(left, right, at(bar, 0), pad(m, 4 * BEAT), 0.018, (-0.6, 0.0, 0.6)[j])

        # The bass note on beat one; on beat three its fifth if the chord has it, else its octave.
        r = midi(low_note)
        second = r + 7 if (r + 7) % 12 in {x % 12 for x in notes} else r + 12
        mix_in(low, at(bar, 0), bass(r, 2), 0.2)
        mix_in(low, at(bar, 2), bass(second, 2), 0.16)

        beat = 0.0
        for name, beats in TUNE[bar]:
            if name:
                place(left, right, at(bar, beat), epiano(midi(name), beats), 0.16, 0.1)
            beat += beats
    return left, right, low


def _comb(x, d, g):
    """y[n] = x[n] + g y[n - d], worked out d samples at a time."""
    y = list(x[:d])
    for k in range(d, len(x), d):
        y.extend([a + g * b for a, b in zip(x[k:k + d], y[k - d:k])])
    return y


def _allpass(x, d, g):
    """y[n] = -g x[n] + x[n - d] + g y[n - d]."""
    y = [-g * v for v in x[:d]]
    for k in range(d, len(x), d):
        y.extend([-g * a + b + g * c for a, b, c in zip(x[k:k + d], x[k - d:k], y[k - d:k])])
    return y


def _soften(x):
    """A gentle low-pass (two-tap average, twice) that darkens the reverb."""
    for _ in range(2):
        x = [0.5 * (a + b) for a, b in zip(x, x[:1] + x[:-1])]
    return x


def reverb(send_l, send_r):
    """A small room: four parallel combs on the mono send, two all-passes per side."""
    mono = [0.5 * (a + b) for a, b in zip(send_l, send_r)]
    twice = mono + mono
    combs = [0.0] * len(twice)
    for ms, g in ((29.7, 0.80), (37.1, 0.78), (41.1, 0.76), (43.7, 0.74)):
        c = _comb(twice, int(ms * RATE / 1000), g)
        combs = [a + b for a, b in zip(combs, c)]
    combs = _soften(combs)
    sides = []
    for delays in ((5.0, 1.7), (5.7, 2.1)):
        y = combs
        for ms in delays:
            y = _allpass(y, int(ms * RATE / 1000), 0.6)
        sides.append(y[N:])
    return sides


def render():
    left, right, low = score()
    wet_l, wet_r = reverb(left, right)
    gain = pan(0.0)[0]
    out_l = [a + gain * b + 0.09 * c for a, b, c in zip(left, low, wet_l)]
    out_r = [a + gain * b + 0.09 * c for a, b, c in zip(right, low, wet_r)]
    peak = max(max(abs(v) for v in out_l), max(abs(v) for v in out_r))
    return [v * 0.89 / peak for v in out_l], [v * 0.89 / peak for v in out_r]


def seam_jump(channel):
    """How far the step from the last sample to the first stands out among all steps."""
    steps = sorted(abs(b - a) for a, b in zip(channel, channel[1:]))
    typical = steps[int(len(steps) * 0.999)]
    return abs(channel[0] - channel[-1]) / typical if typical else 0.0


def make_file():
    left, right = render()
    for ch in (left, right):
        if seam_jump(ch) > 1.0:
            raise RuntimeError("the music's loop point jumps")
    return wav.encode_vorbis([left, right], RATE, 5)
