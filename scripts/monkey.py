#!/usr/bin/env python3
"""Plays random inputs over many seeds and starting points, and checks that the game survives. See docs/monkey.md."""
import argparse
import collections
import concurrent.futures
import json
import pathlib
import random
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
ROUND_TIMEOUT_SECONDS = 900

# From wherever the monkey stops a player gets home, the home answers, and what was saved loads again.
WAY_HOME = """follow tutorials
go home
tap Button_PortraitPopup
until reachable Button_MailBox
relaunch
go home"""


def starts(dice):
    """Each starting point's script. All but the first two are played with a returning account."""
    tile = dice.randrange(3)
    home = "go home" + (f"\nclock +25h\ngo home {tile}" if tile else "")
    rich = f"{home}\nenrich {dice.choice([4, 12, 25, 40, 50])}\ngo home"
    campaign = f"race map {dice.randrange(10)} {dice.randrange(5)}"
    boss = f"race boss {29000001 + dice.randrange(28)}"
    return {
        "newcomer": "",
        "tutorial": f"follow tutorials {dice.randint(1, 10)} {tile}",
        "home": home,
        "rich": rich,
        "rich-in-a-room": f"{rich}\n" + "swipe left\nwait 2\n" * dice.randint(1, 3),
        "inventory": f"{rich}\ntap Button_Inventory\nuntil scene InventoryScene",
        "campaign": f"{rich}\n{campaign}",
        "boss": f"{rich}\n{boss}",
        "free-race": f"{home}\nrace free",
        "result": f"{rich}\n{dice.choice([campaign, boss, 'race free'])}\nride {dice.choice(['novice', 'expert'])}",
    }


def plan(seed, arguments):
    """The seed alone decides a round: its name, the driver's options and its script."""
    scripts = starts(random.Random(seed))
    name = arguments.start or list(scripts)[seed % len(scripts)]
    options = ["--seed", str(seed)] + arguments.options
    if name not in ("newcomer", "tutorial"):
        options.append("--returning")
    return name, options, f"{scripts[name]}\nmonkey {arguments.round} wild\n{WAY_HOME}\n"


def play(seed, arguments):
    """Returns the handlers pressed, if the monkey got to its end, and what went wrong."""
    name, options, script = plan(seed, arguments)
    try:
        run = subprocess.run([arguments.playtest, *options, "-"], input=script, capture_output=True, text=True,
                             errors="replace", timeout=ROUND_TIMEOUT_SECONDS)
    except subprocess.TimeoutExpired:
        return None, f"seed {seed} ({name}) hangs"
    answers = [json.loads(line) for line in run.stdout.splitlines()]
    handlers = next((answer["handlers"] for answer in answers if "handlers" in answer), None)
    if run.returncode == 0:
        return handlers, None
    errors = "".join(answer.get("error", "") for answer in answers)
    return handlers, f"seed {seed} ({name}) ends with status {run.returncode}: {errors}\n{run.stderr[-3000:]}"


def handlers_in_source():
    sources = (path.read_text() for path in (ROOT / "src/content").rglob("*.cpp"))
    return {name for source in sources for name in re.findall(r"HANDLER\([^,]+,\s*([A-Z]\w+)", source)}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("inputs", type=int, help="how many in all")
    parser.add_argument("--round", type=int, default=2000, help="inputs for each seed")
    parser.add_argument("--seed", type=int, default=1, help="the first seed")
    parser.add_argument("--start", choices=starts(random.Random()), help="only this starting point")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--playtest", default=str(ROOT / "build/playtest"))
    parser.add_argument("--options", type=str.split, default=[], help='for the driver: "--draw --size 320x180"')
    parser.add_argument("--show", action="store_true", help="print the first seed's script and play nothing")
    arguments = parser.parse_args()
    if arguments.show:
        _, options, script = plan(arguments.seed, arguments)
        print(f"# options: {' '.join(options)}\n{script}", end="")
        return 0

    seeds = range(arguments.seed, arguments.seed - (-arguments.inputs // arguments.round))
    pressed, played, failed = collections.Counter(), 0, 0
    with concurrent.futures.ThreadPoolExecutor(arguments.jobs) as pool:
        try:
            for handlers, fault in pool.map(lambda seed: play(seed, arguments), seeds):
                if handlers is not None:
                    pressed.update(handlers)
                    played += 1
                if fault:
                    failed += 1
                    print(fault, flush=True)
        except KeyboardInterrupt:
            pool.shutdown(cancel_futures=True)
    known = handlers_in_source()
    print(f"{played * arguments.round} inputs in {played} rounds; {failed} rounds failed")
    print(f"pressed {len(known & set(pressed))} of {len(known)} handlers; never:", *sorted(known - set(pressed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
