#!/usr/bin/env python3
"""controls_test.py PLAYTEST README PAGE: every key that the home's help gives a race is in the README's table of
controls and on the manual page."""
import json
import subprocess
import sys

# A key cap of the help, by its sprite or its text: how the README and the manual page write it.
KEYS = {
    "ArrowLeft": ("←", "left"),
    "ArrowRight": ("→", "right"),
    "ArrowUp": ("↑", "up arrow"),
    "ArrowDown": ("↓", "down arrow"),
    "Space": ("Space", "Space"),
    "Shift": ("Shift", "Shift"),
}


def keys_of_the_race_page(playtest):
    script = "go home\ntap Button_Help\nui\n"
    answer = subprocess.run([playtest, "--returning", "-"], input=script, capture_output=True, text=True, check=True)
    seen = set()
    for entry in json.loads(answer.stdout.splitlines()[-1])["ui"]:
        # What is written on a key cap, under the card of each control.
        if "/HelpPopup/" in entry["path"] and "/Page0/Grid/Card/Grid/Box/Box/" in entry["path"]:
            seen.update(key for key in (entry.get("sprite"), entry.get("text")) if key)
    return seen


def race_table(readme):
    lines = readme.splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("| in a race"))
    table = []
    for line in lines[start:]:
        if not line.startswith("|"):
            break
        table.append(line)
    return "\n".join(table)


def main():
    playtest, readme, page = sys.argv[1:]
    shown = keys_of_the_race_page(playtest)
    unknown = shown - KEYS.keys()
    if len(shown) < 5 or unknown:
        sys.exit(f"the help's race page shows {sorted(shown)}; this test knows {sorted(KEYS)}")
    table = race_table(open(readme, encoding="utf-8").read())
    manual = open(page, encoding="utf-8").read()
    faults = [f"{key} is not in the README's table" for key in sorted(shown) if KEYS[key][0] not in table]
    faults += [f"{key} is not on the manual page" for key in sorted(shown) if KEYS[key][1] not in manual]
    if faults:
        sys.exit("\n".join(faults))


if __name__ == "__main__":
    main()
