#!/usr/bin/env bash
# error_box_test.sh PROGRAM: started from a desktop, a game that cannot go on says why in a box over its window.
set -u
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT

mkfifo "$scratch/display"
# Left alone, the server resets whenever its last client leaves, and turns away whoever connects just then.
Xvfb -noreset -displayfd 1 -screen 0 640x360x24 >"$scratch/display" 2>/dev/null &
read -r number <"$scratch/display" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$number SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

mkdir -p "$scratch/data"
printf 'game_service.folder two words\n' >"$scratch/data/settings.txt"
"$1" --size 640x360 --data-dir "$scratch/data" 2>"$scratch/log" &
game=$!

# The box carries the game's name, as its window does, but no class of its own.
box=
for _ in $(seq 100); do
  box=$(xwininfo -root -tree | grep -oP '"Cragfall": \(\)  \K[0-9x+-]+')
  [[ -n $box ]] && break
  kill -0 $game 2>/dev/null || { echo "the game ended without a box:"; cat "$scratch/log"; exit 1; }
  sleep 0.2
done
[[ -n $box ]] || { echo "no box appeared"; exit 1; }
sleep 1
kill -0 $game 2>/dev/null || { echo "the game did not wait for the box to be closed"; exit 1; }

# Its one button lies at the middle of its foot.
IFS='x+' read -r width height left top <<<"$box"
xdotool mousemove $((left + width / 2)) $((top + height - 26)) click 1
for _ in $(seq 50); do
  kill -0 $game 2>/dev/null || break
  sleep 0.2
done
if kill -0 $game 2>/dev/null; then
  echo "the box did not close"
  exit 1
fi
wait $game
status=$?
expected="data/settings.txt:1: game_service.folder takes one value"
if [[ $status == 0 || $(cat "$scratch/log") != *"$expected"* ]]; then
  echo "expected a failure that names the line, not $status:"
  cat "$scratch/log"
  exit 1
fi
