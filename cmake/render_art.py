"""Renders one folder of assets/ and embeds the results: render_art.py FOLDER OUTPUT

Each NAME.svg becomes a PNG of the size that it states; it may show a picture of another set, as
<image href="../shared-windows/logo.svg"/>. Each line of art.txt is one of:

    glyph   NAME ICON PIXELS RRGGBB    a Bootstrap icon in one colour, as PNG
    tile    NAME ICON PIXELS RRGGBB    the icon in white on a rounded tile, as PNG
    program NAME ICON PIXELS RRGGBB    a tile, and also NAME.ico in all the usual sizes
    spinner NAME PIXELS RRGGBB RRGGBB  an animated GIF: colour, background
    sound   NAME HERTZ:MS ...          a WAV of soft notes

The files land in OUTPUT/<set>/, and OUTPUT/<set>.h declares their bytes as art::<set>::kName.
"""

import base64
import math
import re
import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

ICONS = Path("/usr/share/bootstrap-icons/svg")
ICON_SIZES = (16, 20, 24, 32, 48, 64, 256)
SPINNER_FRAMES = 12
SAMPLE_RATE = 22050


def render(body, pixels, target):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{pixels}" height="{pixels}" '
           f'viewBox="0 0 16 16">{body}</svg>')
    subprocess.run(["rsvg-convert", "-o", target], input=svg.encode(), check=True)
    return target


def outline(icon):
    return re.search(r"<svg[^>]*>(.*)</svg>", (ICONS / f"{icon}.svg").read_text(), re.S)[1]


def shade(colour, towards, amount):
    return "".join(f"{round(c + (towards - c) * amount):02x}" for c in bytes.fromhex(colour))


def glyph(stem, icon, pixels, colour):
    return render(f'<g fill="#{colour}">{outline(icon)}</g>', pixels, f"{stem}.png")


def tile(stem, icon, pixels, colour):
    scale = 0.72 if int(pixels) <= 24 else 0.58
    inset = 8 * (1 - scale)
    return render(
        f'<linearGradient id="g" x2="0" y2="1"><stop stop-color="#{shade(colour, 255, 0.12)}"/>'
        f'<stop offset="1" stop-color="#{shade(colour, 0, 0.1)}"/></linearGradient>'
        '<rect width="16" height="16" rx="3.4" fill="url(#g)"/>'
        f'<g fill="#fff" transform="translate({inset} {inset}) scale({scale})">{outline(icon)}</g>',
        pixels, f"{stem}.png")


def program(stem, icon, pixels, colour):
    with tempfile.TemporaryDirectory() as folder:
        *small, large = [tile(f"{folder}/{size}", icon, size, colour) for size in ICON_SIZES]
        subprocess.run(["icotool", "-c", "-o", f"{stem}.ico", *small, "-r", large], check=True)
    return tile(stem, icon, pixels, colour)


def spinner(stem, pixels, colour, background):
    with tempfile.TemporaryDirectory() as folder:
        frames = [
            render(
                f'<rect width="16" height="16" fill="#{background}"/>'
                f'<g fill="none" stroke="#{colour}" stroke-width="1.7" stroke-linecap="round">'
                '<circle cx="8" cy="8" r="6.5" opacity="0.18"/><path d="M8 1.5a6.5 6.5 0 0 1 6.5 6.5" '
                f'transform="rotate({360 * i / SPINNER_FRAMES} 8 8)"/></g>',
                pixels, f"{folder}/{i}.png") for i in range(SPINNER_FRAMES)
        ]
        subprocess.run(["convert", "-delay", "7", "-loop", "0", *frames, f"{stem}.gif"], check=True)
    return f"{stem}.gif"


def sound(stem, *notes):
    with wave.open(f"{stem}.wav", "wb") as out:
        out.setparams((1, 2, SAMPLE_RATE, 0, "NONE", ""))
        for note in notes:
            hertz, milliseconds = map(int, note.split(":"))
            count = SAMPLE_RATE * milliseconds // 1000
            # A quick rise and a long fall keep the note from clicking.
            samples = (9000 * min(1, i / 100) * (1 - i / count) ** 2 *
                       math.sin(2 * math.pi * hertz * i / SAMPLE_RATE) for i in range(count))
            out.writeframes(struct.pack(f"<{count}h", *map(round, samples)))
    return f"{stem}.wav"


KINDS = {kind.__name__: kind for kind in (glyph, tile, program, spinner, sound)}


def with_pictures_inlined(svg):
    # rsvg-convert reads no file outside the SVG's own folder, so the pictures go in as data.
    def data(match):
        picture = base64.b64encode((svg.parent / match[1]).read_bytes()).decode()
        return f'href="data:image/svg+xml;base64,{picture}"'

    return re.sub(r'href="([^"#:]+\.svg)"', data, svg.read_text())


def render_folder(folder, output):
    for svg in sorted(folder.glob("*.svg")):
        target = output / f"{svg.stem}.png"
        subprocess.run(["rsvg-convert", "-o", target], input=with_pictures_inlined(svg).encode(),
                       check=True)
        yield target
    if (folder / "art.txt").exists():
        for line in (folder / "art.txt").read_text().splitlines():
            if words := line.partition("#")[0].split():
                kind, name, *arguments = words
                yield Path(KINDS[kind](output / name, *arguments))


def main(folder, output):
    name = folder.name
    space = name.replace("-", "_")
    (output / name).mkdir(parents=True, exist_ok=True)
    header = f"// Generated from assets/{name}.\n#pragma once\n\n#include <cstdint>\n#include <span>\n\n"
    header += f"namespace art::{space} {{\n"
    assembly = '.section .rdata,"dr"\n'
    for file in render_folder(folder, output / name):
        words = re.split(r"[-_]", file.stem)
        symbol = "_".join(["art", space, *words])
        constant = "k" + "".join(word.capitalize() for word in words)
        header += f'extern "C" const std::uint8_t {symbol}[{file.stat().st_size}];\n'
        header += f"inline constexpr std::span<const std::uint8_t> {constant}{{{symbol}}};\n"
        assembly += f'.balign 16\n.global {symbol}\n{symbol}: .incbin "{file}"\n'
    header += "}\n"

    (output / f"{name}.S").write_text(assembly)
    target = output / f"{name}.h"
    if not target.exists() or target.read_text() != header:
        target.write_text(header)


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
