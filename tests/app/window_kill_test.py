#!/usr/bin/env python3
"""Kills the game in its window while it saves, again and again, and checks what each next start loads.

The game runs on an X server of its own and is played with mouse clicks alone. Each kill falls at a random moment of
one of two saves: a change in the profile's options, which steps round six states of sound and graphics, or the entry
into the home, which moves gems that wait in the account file into the rider file. The next start must hold the save
under fire or the one before it, whole; a mixture of the two, a reset or an older set counts as neither. Which of the
two it may be follows from what the kill left on the disk: before the marker of a commit is whole, the one before;
from then on, the save under fire.
"""
import argparse
import collections
import os
import pathlib
import random
import signal
import struct
import subprocess
import sys
import tempfile
import time

from save_texts import FILE_NAMES, MARKER, STAGED, decode, is_half_saved, read_json, staged, write_json

SIZE = (640, 360)
TITLE = (320, 30)
START = (543, 317)
PORTRAIT = (94, 33)
OPTIONS_TAB = (92, 244)
SOUND_ON, SOUND_OFF = (428, 86), (545, 86)
QUALITY_DOWN, QUALITY_UP = (385, 143), (587, 143)
# Spots that the open options page paints: its tab lit, and one of the two sound buttons.
LIT_TAB, ON_SPOT, OFF_SPOT = (40, 244), (380, 78), (497, 78)
BEST_QUALITY = 2
GEMS = "10222222"
WAITING_GEMS = 7
PATIENCE = 30


class Failure(Exception):
    pass


def until(condition, seconds, what, pause=0.01):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if result := condition():
            return result
        time.sleep(pause)
    raise Failure(f"waited in vain for {what}")


class Screen:
    """An X server whose picture lies in a file, so that the window can be looked at without a client."""

    def __init__(self, scratch):
        folder = scratch / "screen"
        folder.mkdir()
        reader, writer = os.pipe()
        # Left alone, the server resets whenever its last client leaves, and turns away whoever connects just then.
        command = ["Xvfb", "-noreset", "-displayfd", str(writer), "-fbdir", str(folder), "-screen", "0",
                   f"{SIZE[0]}x{SIZE[1]}x24"]
        self.server = subprocess.Popen(command, pass_fds=[writer], stderr=subprocess.DEVNULL)
        os.close(writer)
        with os.fdopen(reader) as answer:
            number = answer.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.display = f":{number}"
        self.picture = folder / "Xvfb_screen0"

    def pixel(self, spot):
        data = self.picture.read_bytes()
        header = struct.unpack(">25I", data[:100])
        start = header[0] + header[19] * 12 + spot[1] * header[12] + spot[0] * 4
        blue, green, red = data[start:start + 3]
        return red, green, blue

    def is_lit(self, spot):
        return min(self.pixel(spot)) > 200

    def is_dark(self, spot):
        return max(self.pixel(spot)) < 100

    def shows_options(self):
        """Whether sound is on, if the options page is in view."""
        if not self.is_lit(LIT_TAB):
            return None
        if self.is_lit(ON_SPOT) and self.is_dark(OFF_SPOT):
            return "on"
        if self.is_lit(OFF_SPOT) and self.is_dark(ON_SPOT):
            return "off"
        return None

    def close(self):
        self.server.kill()
        self.server.wait()


class Game:
    """The game in its window, on the data folder."""

    def __init__(self, program, folder, screen, scratch):
        self.screen = screen
        self.log = scratch / "log"
        environment = os.environ | {"DISPLAY": screen.display, "SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy"}
        with self.log.open("w") as log:
            command = [program, "--size", f"{SIZE[0]}x{SIZE[1]}", "--data-dir", folder, "--log-scenes"]
            self.process = subprocess.Popen(command, env=environment, stderr=log)

    def scene(self):
        lines = [line for line in self.log.read_text().splitlines() if line.startswith("scene ")]
        return lines[-1].removeprefix("scene ") if lines else None

    def mouse(self, spot, wait=True):
        return self.xdotool(["mousemove", str(spot[0]), str(spot[1]), "click", "1"], wait)

    def key(self, name):
        self.xdotool(["key", name], True)

    def xdotool(self, arguments, wait):
        doing = subprocess.Popen(["xdotool", *arguments], env=os.environ | {"DISPLAY": self.screen.display})
        if wait:
            doing.wait()
        return doing

    def reach(self, scene, spot):
        def arrived():
            if self.process.poll() is not None:
                raise Failure(f"the game ended on its way to {scene}:\n{self.log.read_text()}")
            if self.scene() == scene:
                return True
            self.mouse(spot)
            time.sleep(0.2)
        until(arrived, PATIENCE, f"{scene}", pause=0)

    def open_options(self):
        attempts = iter(range(1000))

        def opened():
            if self.screen.shows_options():
                return True
            if next(attempts) % 3 == 2:
                # Something else is in the way, such as the greetings of a new day.
                self.key("Escape")
                time.sleep(0.5)
                self.reach("HomeScene", START)
            self.mouse(PORTRAIT)
            time.sleep(0.5)
            self.mouse(OPTIONS_TAB)
            time.sleep(0.5)
        until(opened, PATIENCE, "the options", pause=0)

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()


class Account:
    """The three save files as they lie, once no save is under way."""

    def __init__(self, files):
        def read():
            if is_half_saved(files):
                return None
            raw = {name: (files / name).read_bytes() for name in FILE_NAMES}
            # A save that came and went meanwhile shows in the bytes.
            unchanged = all((files / name).read_bytes() == text for name, text in raw.items())
            return raw if unchanged and not is_half_saved(files) else None
        self.raw = until(read, 5, "the files to settle")
        self.members = {name: decode(text) for name, text in self.raw.items()}

    def options(self):
        account = self.members[FILE_NAMES[0]]
        return account["soundVolume"] > 0, account["graphicQuality"]


class FoundSet(Account):
    """Members that were read some other way."""

    def __init__(self, members):
        self.members = members


def next_click(options):
    """Steps round six states, so that the save under fire, the one before and any older one all differ."""
    sound, quality = options
    if sound:
        return (QUALITY_UP, (True, quality + 1)) if quality < BEST_QUALITY else (SOUND_OFF, (False, quality))
    return (QUALITY_DOWN, (False, quality - 1)) if quality > 0 else (SOUND_ON, (True, quality))


def saved_click(game, files, options):
    """A click that changes the options, waited out until its save is on the disk. Returns the new options."""
    spot, wanted = next_click(options)
    game.mouse(spot)
    until(lambda: Account(files).options() == wanted, 5, f"the save of {wanted}", pause=0.05)
    return wanted


def fingerprint(path):
    found = path.stat()
    return found.st_ino, found.st_size, found.st_mtime_ns


def kill_while_saving(game, files, spot, delay, repeat=False):
    """Clicks and kills the game that long after its save has begun to touch the account file.

    With `repeat`, a click that the scene let pass while it faded in is made again; one that was taken leads away.
    """
    account, new_account = files / FILE_NAMES[0], staged(files, FILE_NAMES[0])
    # Any sign of it: a new file beside the account, or the account itself rewritten.
    old = fingerprint(account)
    started = lambda: new_account.exists() or fingerprint(account) != old
    clicked = game.scene()
    clicking = game.mouse(spot, wait=False)
    end, retry = time.perf_counter() + 10, time.perf_counter() + 2
    while not started():
        now = time.perf_counter()
        if now > end:
            raise Failure(f"the click at {spot} saved nothing")
        if repeat and now > retry and clicking.poll() is not None and game.scene() == clicked:
            clicking = game.mouse(spot, wait=False)
            retry = now + 2
    end = time.perf_counter() + delay
    while time.perf_counter() < end:
        pass
    game.kill()
    clicking.wait()


class Trial:
    """A save under fire, the set of files before it, and what it was meant to change there."""

    def __init__(self, before, view, meant, saved_between=False):
        self.before, self.view, self.meant = before, view, meant
        # Whether other saves may come between the set before and the save under fire, so that only the view of the
        # set before is known.
        self.saved_between = saved_between

    def judge(self, loaded, committed):
        """What a start found, against the set before and, once the commit counts, the set that it left."""
        if loaded.members == self.before.members or self.saved_between and self.view(loaded) == self.view(self.before):
            return "previous"
        if committed and loaded.members == committed:
            return "last"
        # Beside an unfinished commit, the start should not have taken its change.
        return "last" if not committed and self.view(loaded) == self.meant else "other"

    def describe(self, account):
        """The view, and the members that differ from the set before."""
        differing = [f"{name}:{member}" for name in FILE_NAMES
                     for member in account.members[name].keys() | self.before.members[name].keys()
                     if account.members[name].get(member) != self.before.members[name].get(member)]
        return f"{self.view(account)} {sorted(differing)}"


def change_options(session, delay):
    """In the profile's options, a few changes that are saved whole, then one under fire."""
    game, files = session.game, session.files
    game.reach("HomeScene", START)
    game.open_options()
    before = Account(files)
    options = before.options()
    if game.screen.shows_options() != ("on" if options[0] else "off"):
        raise Failure(f"the window shows sound {game.screen.shows_options()} but the files hold {options}")
    for _ in range(random.randrange(3)):
        options = saved_click(game, files, options)
        before = Account(files)
    spot, wanted = next_click(options)
    kill_while_saving(game, files, spot, delay)
    return Trial(before, Account.options, wanted)


def gems_of(account):
    rider = account.members[FILE_NAMES[0]]["recentlyPlayCharacterID"]
    return account.members[FILE_NAMES[2]][str(rider)]["moneyItemDic"][GEMS]


def arrive_home(session, delay):
    """Gems wait in the account file; entering the home moves them into the rider file, in the save under fire."""
    session.game.kill()  # at the select, where nothing is saved until the start
    files = session.files
    if is_half_saved(files):
        raise Failure("the select was saving")
    account = read_json(files / FILE_NAMES[0])
    write_json(files / FILE_NAMES[0], account | {"PlusZemCount": WAITING_GEMS})
    before = Account(files)
    game = session.start()
    kill_while_saving(game, files, START, delay, repeat=True)
    view = lambda account: (account.members[FILE_NAMES[0]]["PlusZemCount"], gems_of(account), account.options())
    # The select saves the rider file before the home does.
    return Trial(before, view, (0, gems_of(before) + WAITING_GEMS, before.options()), saved_between=True)


def committed_set(files):
    """The members that a commit which counts has left: its new files where they are still beside the old ones. None
    if one of them cannot be read."""
    def text(name):
        new = staged(files, name)
        return (new if new.exists() else files / name).read_bytes()
    try:
        return {name: decode(text(name)) for name in FILE_NAMES}
    except (subprocess.CalledProcessError, ValueError):
        return None


def phase_of(files, before):
    """Where in the save the kill fell, by what it left, and whether the save under fire counts from there."""
    new = sorted(path.name for path in files.glob(STAGED))
    marker = files / MARKER
    if marker.exists():
        if not marker.read_text().endswith("committed\n"):
            return "writing the marker", False
        return ("committed, moving the files" if new else "moved, the marker left"), True
    if new:
        return "writing the new files", False
    if (files / FILE_NAMES[0]).read_bytes() == before.raw[FILE_NAMES[0]]:
        return "before the first file", False
    return "after the save", True


class Session:
    """The game, started again and again on one data folder."""

    def __init__(self, program, scratch):
        self.program, self.scratch = program, scratch
        self.folder = str(scratch / "data")
        self.files = scratch / "data" / "files"
        self.screen = Screen(scratch)
        self.game = None

    def start(self):
        """Starts the game and leads it to the select, by when it has loaded and mended its files."""
        self.game = Game(self.program, self.folder, self.screen, self.scratch)
        self.game.reach("SelectScene", TITLE)
        return self.game

    def loaded(self):
        self.start()
        until(lambda: not is_half_saved(self.files), 5, "the start to tidy up")
        return Account(self.files), sorted(path.name for path in self.files.glob("*.damaged-*"))

    def close(self):
        if self.game:
            self.game.kill()
        self.screen.close()


def prepare(playtest, folder):
    # A player who is past the tutorials, on this day, so that the home has nothing left to greet them with.
    now = time.strftime("%Y-%m-%dT%H:%M:%S")
    command = [playtest, "--returning", "--now", now, "--data-dir", folder, "-"]
    subprocess.run(command, input="go home\n", text=True, capture_output=True, check=True)


def run(program, playtest, scratch, kills):
    session = Session(program, scratch)
    prepare(playtest, session.folder)
    found = collections.Counter()
    phases = collections.Counter()
    # Guesses that follow the disk, so that the kills fall all over each save.
    delays = {change_options: 0.004, arrive_home: 0.008}
    try:
        session.start()
        for kill in range(kills):
            activity = (change_options, arrive_home)[kill % 2]
            trial = activity(session, random.uniform(0, delays[activity]))
            phase, counts = phase_of(session.files, trial.before)
            left = sorted(path.name for path in session.files.iterdir())
            committed = committed_set(session.files) if counts else None
            if counts and (not committed or trial.view(FoundSet(committed)) != trial.meant):
                shown = trial.describe(FoundSet(committed)) if committed else "files that cannot be read"
                print(f"kill {kill + 1} left a commit of {shown}; meant {trial.meant}")
                committed = None
            loaded, damaged = session.loaded()
            set_aside = sorted(set(damaged) - set(left))
            outcome = "other" if set_aside else trial.judge(loaded, committed)
            if outcome != ("last" if counts else "previous"):
                print(f"kill {kill + 1} in {activity.__name__}, {phase}, left {left}: the next start set aside"
                      f" {set_aside} and found {trial.describe(loaded)}; meant {trial.meant}")
                outcome = "other" if outcome == "other" else f"{outcome}, against the marker"
            found[outcome] += 1
            phases[phase] += 1
            delays[activity] *= 0.85 if phase == "after the save" else 1.04
            if (kill + 1) % 25 == 0:
                print(f"{kill + 1} kills", flush=True)
    finally:
        session.close()
    print(f"{kills} kills while saving, by where they fell:", dict(phases))
    print("the next start found:", dict(found))
    return set(found) <= {"last", "previous"}


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="the game")
    parser.add_argument("playtest", help="the playtest driver, which prepares a player who is past the tutorials")
    parser.add_argument("--kills", type=int, default=200)
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as scratch:
        try:
            sys.exit(0 if run(options.program, options.playtest, pathlib.Path(scratch), options.kills) else 1)
        except Failure as failure:
            sys.exit(str(failure))
