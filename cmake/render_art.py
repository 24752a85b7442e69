"""Renders one folder of assets/ and embeds the results: render_art.py FOLDER OUTPUT

Each NAME.svg becomes a PNG of the size that it states; it may show a picture of another set, as
<image href="../shared-windows/logo.svg"/>. Each line of art.txt is one of:

    glyph   NAME ICON PIXELS RRGGBB    a Bootstrap icon in one colour, as PNG
    tile    NAME ICON PIXELS RRGGBB    the icon in white on a rounded tile, as PNG
    program NAME ICON PIXELS RRGGBB    a tile, and also NAME.ico in all the usual sizes
    spinner NAME PIXELS RRGGBB RRGGBB  an animated GIF: colour, background
    sweep   NAME RRGGBB RRGGBB         an animated GIF of a lens passing over entries
    dots    NAME RRGGBB RRGGBB         an animated GIF of a glint that runs along dots now and then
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


def render_sized(body, width, height, target):
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'
    subprocess.run(["rsvg-convert", "-o", target], input=svg.encode(), check=True)
    return target


def animate(stem, frames, delay, rest=None):
    """Frames of `delay` hundredths of a second each; the last one, with `rest`, holds longer."""
    with tempfile.TemporaryDirectory() as folder:
        files = [frame(f"{folder}/{i}.png") for i, frame in enumerate(frames)]
        timing = ["-delay", str(delay), *files]
        if rest is not None:
            timing[-1:] = ["-delay", str(rest), files[-1]]
        subprocess.run(["convert", "-loop", "0", *timing, f"{stem}.gif"], check=True)
    return f"{stem}.gif"


SWEEP_ROWS = (74, 96, 58, 86, 66)
SWEEP_PROBLEMS = (1, 3)
SWEEP_FRAMES = 30
SWEEP_REST = 6  # frames that hold the finished list


def sweep(stem, colour, background):
    width, height = 136, 98

    def frame(i):
        # The lens goes down the rows and swings from side to side; what it has passed is checked.
        t = min(i / (SWEEP_FRAMES - 1), 1)
        lens_y = 14 + t * 66
        lens_x = 64 + 34 * math.sin(2 * math.pi * t * 2.5)
        body = f'<rect width="{width}" height="{height}" fill="#{background}"/>'
        for row, length in enumerate(SWEEP_ROWS):
            top = 6 + row * 17
            checked = i > 0 and lens_y >= top + 6
            mark = ("E03131" if row in SWEEP_PROBLEMS else "2B8A3E") if checked else "C9DDE4"
            body += (f'<rect x="8" y="{top}" width="12" height="12" rx="3" fill="#{mark}"/>'
                     f'<rect x="28" y="{top + 3}" width="{length}" height="6" rx="3" '
                     f'fill="#{"D3E6EC" if checked else "E6EDF0"}"/>')
        body += (f'<g transform="translate({lens_x:.1f} {lens_y:.1f})">'
                 '<circle r="10" fill="#fff" fill-opacity="0.55"/>'
                 f'<circle r="10" fill="none" stroke="#{colour}" stroke-width="3"/>'
                 f'<path d="M8 8l7 7" stroke="#{colour}" stroke-width="4.5" stroke-linecap="round"/>'
                 '</g>')
        return lambda target: render_sized(body, width, height, target)

    return animate(stem, [frame(i) for i in range(SWEEP_FRAMES + SWEEP_REST)], 8)


DOTS = 7
GLINT_TAIL = 2


def dots(stem, colour, background):
    width, height = 8 + DOTS * 14, 12

    def frame(i):
        # Now and then a glint runs along the row, with a tail of two dots that fade; between two
        # glints the row rests, so that it reads as ornament and not as work in progress.
        body = f'<rect width="{width}" height="{height}" fill="#{background}"/>'
        for dot in range(DOTS):
            distance = i - dot
            opacity = (1, 0.55, 0.3)[distance] if 0 <= distance <= GLINT_TAIL else 0.15
            body += f'<circle cx="{11 + dot * 14}" cy="6" r="3.5" fill="#{colour}" opacity="{opacity}"/>'
        return lambda target: render_sized(body, width, height, target)

    return animate(stem, [frame(i) for i in range(DOTS + GLINT_TAIL + 1)], 9, rest=180)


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


KINDS = {kind.__name__: kind for kind in (glyph, tile, program, spinner, sweep, dots, sound)}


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
