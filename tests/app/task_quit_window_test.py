#!/usr/bin/env python3
"""Ends the game in its window during a task, by closing the window and by a logout's SIGTERM, and checks that the
next start finds the task paid for, rewarded and cooling down.

The game runs on an X server of its own. In the office the rider takes the phone call, which costs two action points
and pays 1,400 gold; 1.2 s after the tap it has been paid for and is still under way.
"""
import argparse
import ctypes
import json
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import time

from window_kill_test import PATIENCE, START, TITLE, Failure, Game, Screen, prepare, until

OFFICE_ARROW = (610, 190)
PHONE = (532, 310)
# On the phone's card, which the office alone shows there.
CARD, CARD_COLOUR = (510, 300), (255, 226, 153)
PHONE_COST, PHONE_PAY = 2, 1400


def close_window(game):
    """Asks the game's window to close, as a window manager does when its close button is pressed."""
    screen = game.screen
    found = subprocess.run(["xdotool", "search", "--name", "^Cragfall$"], capture_output=True, text=True,
                           env=os.environ | {"DISPLAY": screen.display})
    if not found.stdout.split():
        raise Failure("the game has no window")
    window = int(found.stdout.split()[0])

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                    ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                    # The rest of the union that every X event fills.
                    ("padding", ctypes.c_long * 12)]

    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                             ctypes.POINTER(ClientMessage)]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(screen.display.encode())
    client_message = 33
    event = ClientMessage(type=client_message, window=window, format=32,
                          message_type=x.XInternAtom(display, b"WM_PROTOCOLS", 0))
    event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    x.XSendEvent(display, window, 0, 0, ctypes.byref(event))
    x.XCloseDisplay(display)


def log_out(game):
    game.process.send_signal(signal.SIGTERM)


def rider_after(playtest, folder, lines):
    """What the next start holds: the rider's figures, and the answer to each of the script's lines."""
    now = time.strftime("%Y-%m-%dT%H:%M:%S")
    script = "go home\nstats\n" + lines
    done = subprocess.run([playtest, "--now", now, "--data-dir", folder, "--keep-going", "-"], input=script, text=True,
                          capture_output=True)
    answers = [json.loads(line) for line in done.stdout.splitlines()]
    return answers[1]["stats"]["rider"], answers[2:]


def shows_office(screen):
    return all(abs(shown - meant) < 20 for shown, meant in zip(screen.pixel(CARD), CARD_COLOUR))


def end_during_task(program, playtest, scratch, end):
    screen = Screen(scratch)
    folder = str(scratch / "data")
    game = None
    try:
        prepare(playtest, folder)
        before, _ = rider_after(playtest, folder, "")
        game = Game(program, folder, screen, scratch)
        game.reach("SelectScene", TITLE)
        game.reach("HomeScene", START)

        def in_office():
            if shows_office(screen):
                return True
            game.mouse(OFFICE_ARROW)
            time.sleep(2)
        until(in_office, PATIENCE, "the office", pause=0)
        game.mouse(PHONE)
        time.sleep(1.2)
        end(game)
        try:
            game.process.wait(10)
        except subprocess.TimeoutExpired:
            raise Failure("the game did not end")
        # A signal that was not heard, or a crash, ends it by that signal; how it ends by itself is for other tests.
        if game.process.returncode < 0:
            raise Failure(f"the game was ended by signal {-game.process.returncode}:\n{game.log.read_text()}")
        cooling = "tap Button_RoomRight\nwait 3\nexpect visible phonetask/Face/Clock\n"
        after, answers = rider_after(playtest, folder, cooling)
    finally:
        if game and game.process.poll() is None:
            game.kill()
        screen.close()
    if after["action_points"] != before["action_points"] - PHONE_COST:
        raise Failure(f"the call was not paid for, or paid again: {before} then {after}")
    if after["gold"] != before["gold"] + PHONE_PAY:
        raise Failure(f"the call was paid for and not rewarded: {before} then {after}")
    if not answers[-1]["ok"]:
        raise Failure(f"the call does not cool down: {answers[-1]}")


def run(program, playtest):
    failed = False
    for end in (close_window, log_out):
        with tempfile.TemporaryDirectory() as scratch:
            try:
                end_during_task(program, playtest, pathlib.Path(scratch), end)
            except Failure as failure:
                print(f"{end.__name__}: {failure}")
                failed = True
    return not failed


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="the game")
    parser.add_argument("playtest", help="the playtest driver, which prepares the player and reads the next start")
    options = parser.parse_args()
    sys.exit(0 if run(options.program, options.playtest) else 1)
