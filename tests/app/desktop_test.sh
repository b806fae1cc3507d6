#!/usr/bin/env bash
# desktop_test.sh PROGRAM PLAYTEST: the game in a window on an X server of its own says in a box why it cannot go on,
# and hands its pages to the desktop's opener.
set -u
program=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT

mkfifo "$scratch/display"
# Left alone, the server resets whenever its last client leaves, and turns away whoever connects just then.
Xvfb -noreset -displayfd 1 -screen 0 640x360x24 >"$scratch/display" 2>/dev/null &
read -r number <"$scratch/display" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$number SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# waits CONDITION...: until it holds, for at most 20 s, while the game runs.
waits() {
  for _ in $(seq 100); do
    "$@" && return 0
    kill -0 $game 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

# expect_box WORDS OPTIONS...: the game, started so, says why it cannot go on in a box that waits to be closed, and
# then ends with a failure whose line holds WORDS.
expect_box() {
  local words=$1
  shift
  "$program" --size 640x360 "$@" 2>"$scratch/log" &
  game=$!
  # The box carries the game's name, as its window does, but no class of its own.
  box_geometry() { box=$(xwininfo -root -tree | grep -oP '"Cragfall": \(\)  \K[0-9x+-]+'); [[ -n $box ]]; }
  waits box_geometry || { echo "no box appeared:"; cat "$scratch/log"; exit 1; }
  sleep 1
  kill -0 $game 2>/dev/null || { echo "the game did not wait for the box to be closed"; exit 1; }
  # Its one button lies at the middle of its foot.
  IFS='x+' read -r width height left top <<<"$box"
  xdotool mousemove $((left + width / 2)) $((top + height - 26)) click 1
  has_ended() { ! kill -0 $game 2>/dev/null; }
  waits has_ended
  has_ended || { echo "the box did not close"; exit 1; }
  wait $game
  local status=$?
  if [[ $status == 0 || $(cat "$scratch/log") != *"$words"* ]]; then
    echo "expected a failure that says \"$words\", not $status:"
    cat "$scratch/log"
    exit 1
  fi
}

# A line of settings that the game cannot use.
mkdir -p "$scratch/edited"
printf 'game_service.folder two words\n' >"$scratch/edited/settings.txt"
expect_box "edited/settings.txt:1: game_service.folder takes one value" --data-dir "$scratch/edited"
# A line that would change the key of the saves.
mkdir -p "$scratch/keyed"
printf 'save.key_text mine\n' >"$scratch/keyed/settings.txt"
expect_box "keyed/settings.txt:1: save.key_text belongs to the install" --data-dir "$scratch/keyed"
# A data folder that cannot be written.
touch "$scratch/file"
expect_box "cannot write in $scratch/file/below" --data-dir "$scratch/file/below"

# A second copy on a folder that the first holds. env runs the first in its own process, so that $! is the game.
env SDL_VIDEODRIVER=offscreen "$program" --data-dir "$scratch/held" 2>/dev/null &
first=$!
# The first saves once it holds its folder. Only then is the lock tried, since a try that met the first copy's own
# would turn it away.
saved() { [[ $(ls "$scratch/held/files" 2>/dev/null | wc -l) == 6 ]]; }
for _ in $(seq 600); do saved && break; kill -0 $first 2>/dev/null || break; sleep 0.1; done
saved && ! flock -n "$scratch/held/running.lock" true || { echo "the first copy did not take its folder"; exit 1; }
LC_ALL=C expect_box "The game is already running with the saves in $scratch/held" --data-dir "$scratch/held"
kill $first
wait $first 2>/dev/null

# A player at home, greeted already today, opens the two pages from the options.
printf 'go home\n' | "$2" --returning --now "$(date +%Y-%m-%dT%H:%M:%S)" --data-dir "$scratch/data" - >/dev/null ||
  exit 1
# at_home PATH: starts the game with that PATH and waits until the home is shown.
at_home() {
  PATH=$1 "$game_program" --size 640x360 --data-dir "$scratch/data" --log-scenes 2>"$scratch/log" &
  game=$!
  waits reached SelectScene mousemove 320 30 click 1 && waits reached HomeScene mousemove 543 317 click 1 ||
    { echo "did not reach the home:"; cat "$scratch/log"; exit 1; }
}
# tap_links "X..." UNTIL...: the portrait, the options' tab, then the links at each X, until UNTIL holds, again while
# the home is still settling.
tap_links() {
  for _ in $(seq 5); do
    sleep 1.5
    xdotool mousemove 94 33 click 1 sleep 1.5 mousemove 92 244 click 1 sleep 1
    for x in $1; do xdotool mousemove "$x" 314 click 1 sleep 1; done
    "${@:2}" && return
  done
  return 1
}
# reached SCENE XDOTOOL_COMMANDS...: false, after the commands, until that scene is the last one loaded.
reached() {
  [[ $(grep '^scene ' "$scratch/log" | tail -1) == "scene $1" ]] && return
  xdotool "${@:2}"
  false
}
game_program=$1 about=296 privacy=483
mkdir "$scratch/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$#" "$@" >>"%s"\n' "$scratch/opened" >"$scratch/bin/xdg-open"
chmod +x "$scratch/bin/xdg-open"
at_home "$scratch/bin:$PATH"
opened_both() { [[ $(grep -c '^file://' "$scratch/opened" 2>/dev/null) -ge 2 ]]; }
tap_links "$about $privacy" opened_both
pages=$(realpath "$(dirname "$1")")/assets/pages
# Each call names how many arguments it got, then them: one, the page.
both="file://$pages/about.html"$'\n'"file://$pages/privacy_policy.html"
if [[ $(grep -v '^1$' "$scratch/opened" 2>/dev/null | sort -u) != "$both" ]] ||
  grep -qvx -e 1 -e 'file://.*' "$scratch/opened"; then
  echo "the opener got, instead of each page as its one argument:"
  cat "$scratch/opened" "$scratch/log"
  exit 1
fi
kill $game
wait $game

# told N: the game has told of N pages that it could not show.
told() { [[ $(grep -c ' was not shown: ' "$scratch/log") == "$1" ]]; }
# An opener that takes its time holds up nothing, and the game tells the player when it fails.
mkdir "$scratch/slow"
printf '#!/bin/sh\necho "$1" >>"%s"\nwhile [ ! -e "%s" ]; do sleep 0.1; done\nexit 1\n' "$scratch/asked" \
  "$scratch/go" >"$scratch/slow/xdg-open"
chmod +x "$scratch/slow/xdg-open"
at_home "$scratch/slow:$PATH"
asked() { [[ $(wc -l <"$scratch/asked" 2>/dev/null) -ge $1 ]]; }
tap_links $about asked 1
xdotool mousemove $privacy 314 click 1
if ! waits asked 2; then
  echo "the game waited for the opener:"
  cat "$scratch/asked" "$scratch/log"
  exit 1
fi
touch "$scratch/go"
waits told 2 || { echo "a failed opener went untold:"; cat "$scratch/log"; exit 1; }
kill $game
wait $game

# Without an opener the game says so at once, in a notice that takes the next touch until it is closed.
mkdir "$scratch/none"
at_home "$scratch/none"
tap_links $about told 1 || { echo "a missing opener went untold:"; cat "$scratch/log"; exit 1; }
xdotool mousemove $privacy 314 click 1 sleep 1
told 1 || { echo "no notice took the touch:"; cat "$scratch/log"; exit 1; }
xdotool key Return sleep 1 mousemove $privacy 314 click 1
waits told 2 || { echo "the notice did not close:"; cat "$scratch/log"; exit 1; }
