#!/usr/bin/python3
"""Makes everything under data/: the eighteen pictures, the level file and the two sounds.

Run from anywhere with Debian's Python: /usr/bin/python3 tools/make_data.py
Needs python3-pil, fonts-dejavu-core and vorbis-tools. The output is the same, byte for byte,
on every run; the checks at the end fail loudly if any file breaks the game's rules.
"""
import os
import sys

sys.dont_write_bytecode = True

from datagen import bmp, check, click, level, music, textures  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "data")


def write(parts, payload):
    path = os.path.join(DATA, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(payload)
    print(f"{os.path.relpath(path, ROOT):32} {len(payload):9} bytes")


def main():
    only = set(sys.argv[1:])
    for tex in textures.TABLE:
        if only and tex.path not in only:
            continue
        write(tex.file_parts(), bmp.encode(tex.make()))
    if not only:
        write(["Level", "Level.dat"], level.encode(level.opening()))
        write(["Sound", "Button.aud"], click.make_file())
        write(["Sound", "BkGnd.mus"], music.make_file())
    problems = check.run(DATA)
    if problems:
        for p in problems:
            print("FAIL:", p, file=sys.stderr)
        sys.exit(1)
    print("all checks passed")


if __name__ == "__main__":
    main()
