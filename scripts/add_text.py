#!/usr/bin/env python3
"""Adds texts to the localized text table, or replaces them, and keeps it sorted with one row a line.

Reads lines from standard input; \\n in a text is a line break, and a line that starts with # is skipped:

  id|en|ko|zh-Hans|zh-Hant|ja|da|it|nl|no|pt|ru|sv|vi|de|es|fr|th

A column that is just = repeats the English. Nothing is written unless every line is sound.
"""
import argparse
import json
import re
import sys
from pathlib import Path

TABLES = Path(__file__).resolve().parent.parent / "assets" / "tables"
# In the order of ELANGUAGE.
COLUMNS = ("ENText KRText CHSText CHTText JPNText DANText ITAText NLDText NORText PTRText RUSText SVText VIEText "
           "DEText ESText FrenchText THText").split()


def placeholders(text):
    return sorted(re.findall(r"\{\d+(?::[^}]*)?\}", text.replace("{{", "")))


def parse_line(line):
    """Returns the id and the texts by column, or raises a ValueError that says what is wrong."""
    text_id, *texts = (field.strip().replace("\\n", "\n") for field in line.split("|"))
    if not text_id.isdecimal():
        raise ValueError("the line does not start with an id")
    if len(texts) != len(COLUMNS):
        raise ValueError(f"{len(texts)} texts where {len(COLUMNS)} are needed")
    english = texts[0]
    row = {column: english if text == "=" else text for column, text in zip(COLUMNS, texts)}
    for column, text in row.items():
        if text in ("", "="):
            raise ValueError(f"{column} is empty")
        if placeholders(text) != placeholders(english):
            raise ValueError(f"{column} has other placeholders than the English")
    return int(text_id), row


def parse_lines(lines):
    rows, faults = {}, []
    for number, line in enumerate(lines, 1):
        if not line.strip() or line.startswith("#"):
            continue
        try:
            text_id, row = parse_line(line)
            if text_id in rows:
                raise ValueError("the id is given twice")
            rows[text_id] = row
        except ValueError as fault:
            faults.append(f"line {number} ({line[:30].strip()}): {fault}")
    if faults:
        sys.exit("\n".join(faults + ["nothing was written"]))
    return rows


def write_table(path, rows):
    lines = (json.dumps(rows[text_id], ensure_ascii=False, separators=(",", ":")) for text_id in sorted(rows))
    path.write_text("[\n" + ",\n".join(lines) + "\n]\n", encoding="utf-8")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--find", metavar="WORD", help="list the texts whose id or English contains WORD")
    parser.add_argument("--prices", action="store_true", help="work on the shop's price texts; the id is the slot")
    options = parser.parse_args()

    name, key = ("GetPriceByLanguage", "SLOT_ID") if options.prices else ("LocalizationText", "ItemID")
    path = TABLES / f"{name}.json"
    rows = {row[key]: row for row in json.loads(path.read_text(encoding="utf-8"))}

    if options.find is not None:
        for text_id, row in rows.items():
            line = f"{text_id} {row['ENText']}".replace("\n", "\\n")
            if options.find.lower() in line.lower():
                print(line)
        return

    given = parse_lines(sys.stdin)
    for text_id, row in given.items():
        if text_id in rows and rows[text_id]["ENText"] != row["ENText"]:
            print(f"{text_id} was: {rows[text_id]['ENText']}")
        rows[text_id] = {key: text_id, **row}
    write_table(path, rows)
    print(f"{len(given)} written, {len(rows)} in {path.name}")


if __name__ == "__main__":
    main()
