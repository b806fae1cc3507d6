#!/usr/bin/env python3
"""Kills the game in the middle of a save, again and again, and checks what each next start finds.

The save under fire moves gems from the account file, where they wait, into the rider file. The save before has them
in one file and this save in the other; a mixture would lose them or have them twice.
"""
import argparse
import collections
import json
import pathlib
import random
import select
import subprocess
import sys
import tempfile
import time

from save_texts import is_half_saved, read_json, staged, write_json

WAITING_GEMS = 7
TRIES_PER_KILL = 30


class Game:
    """A process of the game that has come as far as the title, and so has loaded its files."""

    def __init__(self, program, folder):
        self.process = subprocess.Popen([program, "--returning", "--data-dir", folder, "-"], text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.do("until scene TitleScene")
        self.do("wait 0.1")

    def send(self, line):
        print(line, file=self.process.stdin, flush=True)

    def has_answered(self):
        return bool(select.select([self.process.stdout], [], [], 0)[0])

    def do(self, line):
        self.send(line)
        answer = json.loads(self.process.stdout.readline() or "{}")
        if not answer.get("ok"):
            sys.exit(f"{line}: {answer}\n{self.kill()}")
        return answer

    def gems(self):
        return self.do("stats")["stats"]["rider"]["gems"]

    def kill(self):
        self.process.kill()
        return self.process.communicate()[1]


def kill_while_saving(game, files, delay):
    """Returns whether the kill came before the save was over."""
    game.send("go home")
    new_account = staged(files, "Player.json")
    while not new_account.exists() and not game.has_answered():
        pass
    end = time.perf_counter() + delay
    while time.perf_counter() < end:
        pass
    game.kill()
    return is_half_saved(files)


def run(program, folder, kills):
    files = pathlib.Path(folder) / "files"
    account = files / "Player.json"
    game = Game(program, folder)
    game.do("go home")
    gems = game.gems()
    game.kill()

    found = collections.Counter()
    save_seconds = 0.01  # a guess that follows the disk, so that kills fall all over the save
    for _ in range(kills * TRIES_PER_KILL):
        write_json(account, read_json(account) | {"PlusZemCount": WAITING_GEMS})
        in_time = kill_while_saving(Game(program, folder), files, random.uniform(0, save_seconds))
        save_seconds *= 1.2 if in_time else 0.5
        left = sorted(path.name for path in files.iterdir())

        game = Game(program, folder)
        state = (game.gems() - gems, read_json(account)["PlusZemCount"])
        log = game.kill()
        before, last = (0, WAITING_GEMS), (WAITING_GEMS, 0)
        if state not in ([before, last] if in_time else [last]) or any(files.glob("*.damaged-*")):
            sys.exit(f"{state[0]} gems gained and {state[1]} waiting, from {left}\n{log}")
        if is_half_saved(files):
            sys.exit(f"the next start did not tidy up {left}")
        gems += state[0]
        found["the one before" if state == before else "the last save"] += in_time
        if found.total() == kills:
            return print(f"{kills} kills while saving; the next start found", dict(found))
    sys.exit(f"only {found.total()} of {kills} kills fell into a save")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="the playtest driver")
    parser.add_argument("--kills", type=int, default=200)
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        run(options.program, scratch, options.kills)
