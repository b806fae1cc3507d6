#!/usr/bin/env bash
# real_window_test.sh PROGRAM PLAYTEST: the game itself, in a window on an X server of its own, is played with mouse and keys.
set -u
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT

# A player who is past the tutorials.
echo 'until reachable Button_LoadNextScene' | "$2" --returning --data-dir "$scratch/data" - >/dev/null || exit 1

mkfifo "$scratch/display"
# Left alone, the server resets whenever its last client leaves, and turns away whoever connects just then.
Xvfb -noreset -displayfd 1 -screen 0 640x360x24 >"$scratch/display" 2>/dev/null &
read -r number <"$scratch/display" || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$number SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
"$1" --size 640x360 --data-dir "$scratch/data" --log-scenes 2>"$scratch/log" &
game=$!

# reach SCENE XDOTOOL_COMMANDS...: repeats the commands until that scene is the last one loaded.
reach() {
  local scene=$1
  shift
  for _ in $(seq 400); do
    [[ $(grep '^scene ' "$scratch/log" | tail -1) == "scene $scene" ]] && return
    kill -0 $game 2>/dev/null || break
    xdotool "$@" sleep 0.3
  done
  echo "did not reach $scene"
  cat "$scratch/log"
  exit 1
}

reach SelectScene mousemove 320 30 click 1
reach HomeScene mousemove 543 317 click 1
reach SelectScene key Escape
! grep error "$scratch/log"
