"""16-bit PCM WAV encoding, and Ogg Vorbis through oggenc, from lists of float samples."""
import os
import struct
import subprocess
import tempfile


def pcm16(channels):
    """Interleaves channels of floats in -1..1 into little-endian 16-bit samples."""
    frames = zip(*channels)
    ints = [max(-32767, min(32767, int(round(v * 32767)))) for frame in frames for v in frame]
    return struct.pack(f"<{len(ints)}h", *ints)


def encode(channels, rate):
    data = pcm16(channels)
    n = len(channels)
    fmt = struct.pack("<HHIIHH", 1, n, rate, rate * n * 2, n * 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt \
        + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def encode_vorbis(channels, rate, quality):
    """Ogg Vorbis bytes; the fixed stream serial number keeps the output the same every run."""
    with tempfile.TemporaryDirectory() as tmp:
        src, dst = os.path.join(tmp, "in.wav"), os.path.join(tmp, "out.ogg")
        with open(src, "wb") as f:
            f.write(encode(channels, rate))
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", "1", "-o", dst, src], check=True)
        with open(dst, "rb") as f:
            return f.read()
