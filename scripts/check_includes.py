#!/usr/bin/env python3
"""Refuses an include that points down cmake/layers.txt, and an outside library in a header."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUTSIDE = re.compile(r"SDL|GLES|EGL|Bullet|bt[A-Z]|LinearMath|ft2build|freetype|hb[.-]|openssl|stb|nlohmann/json\.hpp")
INCLUDE = re.compile(r'\s*#\s*include\s*(["<])([^">]+)')
LAYERS = [row.split()[0] for row in (ROOT / "cmake/layers.txt").read_text().splitlines() if row[:1].isalpha()]


def layer_of(path):
    return next((rank for rank, folder in enumerate(LAYERS) if path.startswith(folder + "/")), None)


def is_private(path):
    """Headers in a folder named internal/ serve only the sources of their own library."""
    return "/internal/" in path


def faults_of(path, text):
    own = layer_of(path)
    if own is None:
        yield 1, "lies in no folder of cmake/layers.txt"
        return
    public_header = path.endswith(".h") and not is_private(path)
    for number, line in enumerate(text.splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        quote, target = match.groups()
        if quote == "<":
            if public_header and OUTSIDE.match(target):
                yield number, f"<{target}> belongs in a .cpp file or an internal/ header"
        elif layer_of(target) is None:
            yield number, f'"{target}" must be written from src/'
        elif layer_of(target) > own:
            yield number, f'"{target}" lies in a later layer than {LAYERS[own]}'
        elif is_private(target) and (public_header or layer_of(target) != own):
            yield number, f'"{target}" is private to the sources of its library'


def main():
    faults = [
        f"{file.relative_to(ROOT)}:{number}: {fault}"
        for file in sorted((ROOT / "src").rglob("*"))
        if file.suffix in (".h", ".cpp")
        for number, fault in faults_of(file.relative_to(ROOT / "src").as_posix(), file.read_text())
    ]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
