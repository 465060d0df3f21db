"""The level file: the standard opening, one line of 8 cell codes per board row."""

EMPTY, BLUE, GREEN = 0, 1, 2


def opening():
    rows = []
    for r in range(8):
        owner = BLUE if r <= 2 else GREEN if r >= 5 else EMPTY
        rows.append([owner if (r + c) % 2 == 1 else EMPTY for c in range(8)])
    return rows


def encode(rows):
    return "".join(" ".join(str(v) for v in row) + "\n" for row in rows).encode("ascii")
