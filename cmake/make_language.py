"""Turns the table of English texts into its two products: make_language.py TABLE HEADER LNG

Each row of the table is: number, TAB, name in the code, TAB, text with "_" for a line break.
"""

import re
import sys
from pathlib import Path

HIGHEST_ENTRY = 2300


def read_table(path):
    rows = [line.split("\t") for line in path.read_text(encoding="ascii").splitlines()]
    seen = set()
    for row in rows:
        if len(row) != 3 or not re.fullmatch(r"[A-Z]\w*", row[1]) or int(row[0]) > HIGHEST_ENTRY:
            sys.exit(f"{path}: bad row {row}")
        if not seen.isdisjoint(row[:2]):
            sys.exit(f"{path}: number or name used twice in {row}")
        seen.update(row[:2])
    return rows


def header(rows):
    texts = {name: text for _, name, text in rows}
    return ("// Generated from assets/lang/English.tsv.\n#pragma once\n\nnamespace common {\n\n"
            f"inline constexpr int kHighestTextEntry = {HIGHEST_ENTRY};\n"
            f'inline constexpr wchar_t kLanguageBanner[] = L"{texts["Banner"]}";\n\n'
            "enum class Text : int {\n"
            + "".join(f"  {name} = {number},\n" for number, name, _ in rows)
            + "};\n\n}  // namespace common\n")


def language_file(rows):
    lines = ["; Characters 1 to 4 hold the number of a text, and an underscore is a line break."]
    lines += [f"{number:<4}{text}" for number, _, text in rows]
    return "".join(f"{line}\r\n" for line in lines)


def write_if_changed(path, content):
    data = content.encode("ascii")
    if not path.exists() or path.read_bytes() != data:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)


if __name__ == "__main__":
    table = read_table(Path(sys.argv[1]))
    write_if_changed(Path(sys.argv[2]), header(table))
    write_if_changed(Path(sys.argv[3]), language_file(table))
