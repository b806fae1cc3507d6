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

# A player at home, greeted already today, opens the two pages from the options.
printf 'go home\n' | "$2" --returning --now "$(date +%Y-%m-%dT%H:%M:%S)" --data-dir "$scratch/data" - >/dev/null ||
  exit 1
mkdir "$scratch/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$#" "$@" >>"%s"\n' "$scratch/opened" >"$scratch/bin/xdg-open"
chmod +x "$scratch/bin/xdg-open"
PATH=$scratch/bin:$PATH "$1" --size 640x360 --data-dir "$scratch/data" --log-scenes 2>"$scratch/log" &
game=$!
# reached SCENE XDOTOOL_COMMANDS...: false, after the commands, until that scene is the last one loaded.
reached() {
  [[ $(grep '^scene ' "$scratch/log" | tail -1) == "scene $1" ]] && return
  xdotool "${@:2}"
  false
}
waits reached SelectScene mousemove 320 30 click 1 && waits reached HomeScene mousemove 543 317 click 1 ||
  { echo "did not reach the home:"; cat "$scratch/log"; exit 1; }
# The portrait, the options' tab, then About and the privacy policy, again while the home is still settling.
for _ in $(seq 5); do
  sleep 1.5
  xdotool mousemove 94 33 click 1 sleep 1.5 mousemove 92 244 click 1 sleep 1 mousemove 296 314 click 1 sleep 1 \
    mousemove 483 314 click 1 sleep 1
  [[ $(grep -c '^file://' "$scratch/opened" 2>/dev/null) -ge 2 ]] && break
done
pages=$(realpath "$(dirname "$1")")/assets/pages
# Each call names how many arguments it got, then them: one, the page.
both="file://$pages/about.html"$'\n'"file://$pages/privacy_policy.html"
if [[ $(grep -v '^1$' "$scratch/opened" 2>/dev/null | sort -u) != "$both" ]] ||
  grep -qvx -e 1 -e 'file://.*' "$scratch/opened"; then
  echo "the opener got, instead of each page as its one argument:"
  cat "$scratch/opened" "$scratch/log"
  exit 1
fi
