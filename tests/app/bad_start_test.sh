#!/usr/bin/env bash
# bad_start_test.sh PROGRAM: whatever keeps the game from starting is said in one line, with a non-zero exit.
set -u
game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

expect() {
  local words=$1 output
  shift
  if output=$("$@" 2>&1) || [[ $output != *"$words"* || $output == *$'\n'* ]]; then
    echo "expected one line with \"$words\" from: $*"$'\n'"$output"
    failures=1
  fi
}

touch "$scratch/file"
cp "$game" "$scratch/without_assets"
expect "unknown option --fast" "$game" --fast
expect "--size needs WxH" "$game" --size big
expect "cannot write in" "$game" --data-dir "$scratch/file/below"
expect "no display" env -u DISPLAY -u XDG_RUNTIME_DIR SDL_VIDEODRIVER=x11 "$game" --data-dir "$scratch"
expect "is missing" env SDL_VIDEODRIVER=offscreen timeout 60 "$scratch/without_assets" --data-dir "$scratch"
exit $failures
