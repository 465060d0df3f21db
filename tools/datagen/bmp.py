"""24-bit uncompressed bottom-up BMP files with a 40-byte BITMAPINFOHEADER."""
import struct

from PIL import Image

FILE_HEADER = 14
INFO_HEADER = 40
PIXELS_PER_METRE = 2835  # 72 dpi


def encode(img):
    img = img.convert("RGB")
    w, h = img.size
    stride = (w * 3 + 3) & ~3
    pad = b"\0" * (stride - w * 3)
    raw = img.tobytes("raw", "BGR")
    rows = [raw[y * w * 3:(y + 1) * w * 3] + pad for y in range(h - 1, -1, -1)]
    pixels = b"".join(rows)
    offset = FILE_HEADER + INFO_HEADER
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", INFO_HEADER, w, h, 1, 24, 0, len(pixels),
                       PIXELS_PER_METRE, PIXELS_PER_METRE, 0, 0)
    return header + info + pixels


def decode(data):
    """Reads back what encode writes (and nothing fancier): used by the checks and previews."""
    magic, _, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
    size, w, h, planes, bits, compression = struct.unpack_from("<IiiHHI", data, FILE_HEADER)
    if magic != b"BM" or size != INFO_HEADER or planes != 1 or bits != 24 or compression != 0 \
            or w <= 0 or h <= 0:
        raise ValueError("not a 24-bit uncompressed bottom-up BMP")
    stride = (w * 3 + 3) & ~3
    if len(data) < offset + stride * h:
        raise ValueError("BMP pixel data is truncated")
    rows = [data[offset + y * stride:offset + y * stride + w * 3] for y in range(h - 1, -1, -1)]
    return Image.frombytes("RGB", (w, h), b"".join(rows), "raw", "BGR")
