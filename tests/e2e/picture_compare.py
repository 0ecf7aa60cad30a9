"""Screenshots compared with kept references by the rule of the unit tests' picture
comparison: a pixel differs when any channel moved by more than a small step, and a
picture matches when under one percent of its pixels differ."""

from __future__ import annotations

import shutil
import struct
import unittest
import zlib
from pathlib import Path

CHANNEL_STEP = 24
TOLERANCE = 0.01
_SIGNATURE = b"\x89PNG\r\n\x1a\n"
_CHANNELS = {2: 3, 6: 4}


class PictureError(ValueError):
    """The file is no PNG of the kind the client writes (8-bit RGB or RGBA, not interlaced)."""


def read_png(path: Path) -> tuple[int, int, int, bytes]:
    """Width, height, channels and the unfiltered pixel rows, one after the other."""
    data = path.read_bytes()
    if not data.startswith(_SIGNATURE):
        raise PictureError(f"{path} is no PNG")
    offset, header, compressed = len(_SIGNATURE), None, bytearray()
    while offset + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        body = data[offset + 8:offset + 8 + length]
        offset += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            compressed += body
        elif kind == b"IEND":
            break
    if header is None or header[2] != 8 or header[3] not in _CHANNELS or header[6] != 0:
        raise PictureError(f"{path}: only 8-bit RGB or RGBA without interlace is read")
    width, height, channels = header[0], header[1], _CHANNELS[header[3]]
    return width, height, channels, _unfilter(zlib.decompress(bytes(compressed)), width, height, channels)


def _unfilter(raw: bytes, width: int, height: int, channels: int) -> bytes:
    stride = width * channels
    if len(raw) != height * (stride + 1):
        raise PictureError("the pixel data does not fill the picture")
    out = bytearray(height * stride)
    previous = bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        row = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = row[i - channels] if i >= channels else 0
            up = previous[i]
            if kind == 1:
                row[i] = (row[i] + left) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + up) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                corner = previous[i - channels] if i >= channels else 0
                row[i] = (row[i] + _paeth(left, up, corner)) & 0xFF
            elif kind != 0:
                raise PictureError(f"unknown row filter {kind}")
        out[y * stride:(y + 1) * stride] = row
        previous = row
    return bytes(out)


def _paeth(a: int, b: int, c: int) -> int:
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def differing_share(first: Path, second: Path) -> float:
    """The share of pixels whose colour moved by more than CHANNEL_STEP in any channel; 1.0
    for pictures of different sizes or kinds."""
    width, height, channels, a = read_png(first)
    other = read_png(second)
    if (width, height, channels) != other[:3]:
        return 1.0
    b = other[3]
    differing = 0
    for pixel in range(0, len(a), channels):
        if any(abs(a[pixel + k] - b[pixel + k]) > CHANNEL_STEP for k in range(channels)):
            differing += 1
    return differing / (width * height)


def _box_in_pixels(box: tuple[float, float, float, float], width: int, height: int,
                   design_width: float) -> tuple[int, int, int, int]:
    """Left, top, right and bottom of a design-pixel box in a picture of that width, clipped."""
    scale = width / design_width
    left, top = max(0, int(box[0] * scale)), max(0, int(box[1] * scale))
    right, bottom = min(width, int((box[0] + box[2]) * scale)), min(height, int((box[1] + box[3]) * scale))
    return left, top, max(left, right), max(top, bottom)


def _differing_in(a: bytes, b: bytes, width: int, channels: int, box: tuple[int, int, int, int]) -> int:
    left, top, right, bottom = box
    differing = 0
    for y in range(top, bottom):
        for x in range(left, right):
            pixel = (y * width + x) * channels
            if any(abs(a[pixel + k] - b[pixel + k]) > CHANNEL_STEP for k in range(channels)):
                differing += 1
    return differing


def differing_share_in(first: Path, second: Path, box: tuple[float, float, float, float],
                       design_width: float = 720) -> float:
    """The same share inside box (x, y, width, height in design pixels), for two pictures of one
    size drawn from the design width at any scale."""
    width, height, channels, a = read_png(first)
    other = read_png(second)
    if (width, height, channels) != other[:3]:
        return 1.0
    pixels = _box_in_pixels(box, width, height, design_width)
    area = (pixels[2] - pixels[0]) * (pixels[3] - pixels[1])
    return _differing_in(a, other[3], width, channels, pixels) / area if area else 0.0


def differing_share_outside(first: Path, second: Path, box: tuple[float, float, float, float],
                            design_width: float = 720) -> float:
    """The same share over the picture without box, for a part of the screen that is drawn at
    random."""
    width, height, channels, a = read_png(first)
    other = read_png(second)
    if (width, height, channels) != other[:3]:
        return 1.0
    pixels = _box_in_pixels(box, width, height, design_width)
    whole = _differing_in(a, other[3], width, channels, (0, 0, width, height))
    inside = _differing_in(a, other[3], width, channels, pixels)
    area = width * height - (pixels[2] - pixels[0]) * (pixels[3] - pixels[1])
    return (whole - inside) / area if area else 0.0


def assert_matches_kept(test: unittest.TestCase, shot: Path, reference: Path,
                        tolerance: float = TOLERANCE,
                        ignoring: tuple[float, float, float, float] | None = None) -> None:
    """The screenshot as kept (but for the design-pixel box ignoring, drawn at random); a
    reference not kept yet is written and the test fails, so that it is looked at before it is
    kept."""
    if not reference.exists():
        shutil.copyfile(shot, reference)
        test.fail(f"{reference.name}: no reference was kept; the screen is written there to be looked at")
    share = differing_share(shot, reference) if ignoring is None else \
        differing_share_outside(shot, reference, ignoring)
    test.assertLess(share, tolerance, f"{reference.name}: {share:.2%} of the pixels differ")
