#!/usr/bin/env python3
"""Writes every table under assets/tables/ but the texts. With --check, fails if one is out of date instead."""
import json
import pathlib
import sys

sys.dont_write_bytecode = True
import catalogue
import economy
import progress
import racing

FOLDER = pathlib.Path(__file__).resolve().parents[2] / "assets" / "tables"


def file_text(name, rows):
    lines = ",\n".join(json.dumps(row, separators=(",", ":")) for row in rows)
    return f'{{"KeyList":[\n{lines}\n]}}\n' if name == "KeyData" else f"[\n{lines}\n]\n"


def main():
    for module in (catalogue, economy, progress, racing):
        for name, rows in module.tables().items():
            path, text = FOLDER / f"{name}.json", file_text(name, rows)
            if "--check" not in sys.argv:
                path.write_text(text)
            elif path.read_text() != text:
                sys.exit(f"{path.name} is out of date: change scripts/tables/ and run generate.py")


if __name__ == "__main__":
    main()
