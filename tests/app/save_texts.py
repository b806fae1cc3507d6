"""Reads and writes the save files without any of the game's code, by the format that docs/saves.md describes."""
import base64
import json
import subprocess

# What the default key text derives.
KEY = "53392e2a5a9670652f184b300a65d4cfa4613b42c2451567421521d55b97fac5"
IV = "2f184b300a65d4cf1947baa27abbd23e"
FILE_NAMES = ("Player.json", "str_openCharacter.json", "str_allCharacter.json")
# The game's own working names, which no player would choose.
MARKER = ".cragfall-committing"
STAGED = ".*.cragfall-new"


def staged(files, name):
    """Where the game writes the new bytes of that file before they are committed."""
    return files / f".{name}.cragfall-new"


def cipher(direction, data):
    command = ["openssl", "enc", direction, "-aes-256-cbc", "-K", KEY, "-iv", IV]
    return subprocess.run(command, input=data, capture_output=True, check=True).stdout


def decode(text):
    return json.loads(cipher("-d", base64.b64decode(text)).decode("utf-16-le"))


def read_json(path):
    return decode(path.read_bytes())


def write_json(path, value):
    # As compact as the game's own, so that no earlier save has a reason to write this file.
    text = json.dumps(value, separators=(",", ":"))
    path.write_bytes(base64.b64encode(cipher("-e", text.encode("utf-16-le"))))


def is_half_saved(files):
    return any(files.glob(STAGED)) or (files / MARKER).exists()
