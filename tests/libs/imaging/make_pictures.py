#!/usr/bin/env python3
"""make_pictures.py FOLDER: writes the sample pictures of the tests and the fuzzers.

Beside a picture lies NAME.rgba, what ImageMagick makes of it: straight alpha, 16 bits a sample.
"""

import os
import random
import struct
import subprocess
import sys
import zlib

# Colour type: samples a pixel, and the depths it may have.
COLOR_TYPES = {0: (1, (1, 2, 4, 8, 16)), 2: (3, (8, 16)), 3: (1, (1, 2, 4, 8)),
               4: (2, (8, 16)), 6: (4, (8, 16))}
# First row, first column, row step, column step.
ADAM7 = ((0, 0, 8, 8), (0, 4, 8, 8), (4, 0, 8, 4), (0, 2, 4, 4), (2, 0, 4, 2), (0, 1, 2, 2),
         (1, 0, 2, 1))

rng = random.Random(1)


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def pack(samples, depth):
    bits = "".join(format(sample, f"0{depth}b") for sample in samples)
    bits += "0" * (-len(bits) % 8)
    return int(bits, 2).to_bytes(len(bits) // 8, "big")


def filtered(kind, row, above, distance):
    out = [kind]
    for i, byte in enumerate(row):
        a, c = (row[i - distance], above[i - distance]) if i >= distance else (0, 0)
        b = above[i]
        paeth = min((a, b, c), key=lambda value: abs(a + b - c - value))
        out.append((byte - (0, a, b, (a + b) // 2, paeth)[kind]) % 256)
    return bytes(out)


def png(color_type, depth, interlaced, transparent=False, width=37, height=21, level=9):
    """Random pixels, with repeats for the compressor to find, and every filter in turn."""
    count = COLOR_TYPES[color_type][0]
    colors = [[rng.getrandbits(depth) for _ in range(count)] for _ in range(40)]
    if transparent and depth == 16:
        # A key matches with all its bits, so this colour, which differs only in the low bytes, stays.
        colors[1] = [sample ^ 1 for sample in colors[0]]
    pixels = [[rng.choice(colors) for _ in range(width)] for _ in range(height)]

    data = b""
    for first_row, first_column, row_step, column_step in ADAM7 if interlaced else ((0, 0, 1, 1),):
        above = bytes(8 * width)
        for index, line in enumerate(pixels[first_row::row_step]):
            if samples := sum(line[first_column::column_step], []):
                row = pack(samples, depth)
                data += filtered((index + first_column) % 5, row, above, max(1, count * depth // 8))
                above = row

    file = b"\x89PNG\r\n\x1a\n"
    file += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, depth, color_type, 0, 0, interlaced))
    if color_type == 3:
        file += chunk(b"PLTE", rng.randbytes(3 << depth))
    if transparent:
        key = rng.randbytes(1 << depth - 1) if color_type == 3 else pack(colors[0], 16)
        file += chunk(b"tRNS", key)
    stream = zlib.compress(data, level)
    return file + chunk(b"IDAT", stream[:9]) + chunk(b"IDAT", stream[9:]) + chunk(b"IEND", b"")


def convert(*arguments):
    subprocess.run(["convert", *arguments], check=True)


def add_reference(name):
    convert(f"{name}[0]", "-depth", "16", "-endian", "MSB", f"rgba:{name}.rgba")


def write(name, content):
    with open(name, "wb") as file:
        file.write(content)
    add_reference(name)


def derive(name, *arguments, coder=""):
    convert(*arguments, coder + name)
    add_reference(name)


def metafile():
    """A placeable metafile of one inch square, whose top left quarter is red."""
    def record(function, *words):
        return struct.pack(f"<IH{len(words)}H", 3 + len(words), function, *words)

    records = (record(0x020B, 0, 0) + record(0x020C, 100, 100)  # Window origin and extent.
               + record(0x02FC, 0, 0x00FF, 0, 0) + record(0x012D, 0)  # A red brush, selected.
               + record(0x061D, 0x0021, 0x00F0, 50, 50, 0, 0) + record(0))  # PatBlt; the end.
    placeable = (0xCDD7, 0x9AC6, 0, 0, 0, 100, 100, 100, 0, 0)
    checksum = 0
    for word in placeable:
        checksum ^= word
    header = struct.pack("<3HIHIH", 1, 9, 0x300, 9 + len(records) // 2, 1, 9, 0)
    return struct.pack("<11H", *placeable, checksum) + header + records


def main():
    os.makedirs(sys.argv[1], exist_ok=True)
    os.chdir(sys.argv[1])
    for color_type, (_, depths) in COLOR_TYPES.items():
        for depth in depths:
            for interlaced in (0, 1):
                for transparent in (0, 1) if color_type < 4 else (0,):
                    write(f"type{color_type}-{depth}{'i' * interlaced}{'t' * transparent}.png",
                          png(color_type, depth, interlaced, transparent))
    for width, height in ((1, 1), (1, 9), (2, 3), (9, 1)):
        write(f"narrow-{width}x{height}.png", png(6, 8, 1, width=width, height=height))
    write("stored.png", png(6, 8, 0, level=0))
    write("large.png", png(2, 8, 0, width=200, height=150))

    opaque, keyed, translucent = "type2-8.png", "type2-8t.png", "type6-8.png"
    derive("large.gif", "large.png")  # Fills the LZW dictionary several times.
    derive("keyed.gif", keyed)
    derive("interlaced.gif", opaque, "-interlace", "GIF")
    derive("two-color.gif", "type0-1.png")
    convert("-dispose", "none", "-delay", "7", "-size", "8x6", "xc:red",
            "-dispose", "background", "-delay", "30", "-size", "3x2", "-page", "+4+1", "xc:blue",
            "animation.gif")

    for depth in (1, 4, 8):
        derive(f"indexed-{depth}.bmp", f"type3-{depth}.png", "-compress", "none", coder="bmp3:")
    derive("run-length.bmp", "type3-8.png", "-compress", "RLE", coder="bmp3:")
    derive("true-color.bmp", opaque, "-type", "TrueColor", coder="bmp3:")
    derive("core-header.bmp", opaque, "-type", "TrueColor", coder="bmp2:")
    derive("translucent.tif", translucent, "-compress", "none", "-define", "tiff:alpha=unassociated")
    convert("-size", "40x24", "xc:#204080", "plain.jpg")
    with open("quarter.wmf", "wb") as file:
        file.write(metafile())

    square = ("-sample", "32x32!")
    convert(translucent, *square, "icon-32.png")
    convert(keyed, *square, "icon-keyed.png")
    convert("type3-4.png", *square, "icon-4.png")
    for name, source, depth in (("alpha", "32", 32), ("masked", "keyed", 8), ("sixteen", "4", 4)):
        subprocess.run(["icotool", "-c", f"--bit-depth={depth}", "-o", f"{name}.ico",
                        f"icon-{source}.png"], check=True)
        add_reference(f"{name}.ico")
    convert(translucent, "-sample", "16x16!", "icon-16.png")
    convert(translucent, "-sample", "256x256!", "icon-256.png")
    subprocess.run(["icotool", "-c", "-o", "sizes.ico", "icon-16.png", "icon-32.png",
                    "--raw=icon-256.png"], check=True)
    for name in ("32", "keyed", "4", "16", "256"):
        os.remove(f"icon-{name}.png")


main()
