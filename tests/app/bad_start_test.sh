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
  local status=0
  output=$("$@" 2>&1) || status=$?
  # Warnings logged on the way are no part of what is said.
  output=$(grep -v '^warning: ' <<<"$output")
  if ((status == 0)) || [[ $output != *"$words"* || $output == *$'\n'* ]]; then
    echo "expected one line with \"$words\" from: $*"$'\n'"$output"
    failures=1
  fi
}

touch "$scratch/file"
cp "$game" "$scratch/without_assets"
expect "unknown option --fast" "$game" --fast
expect "--size needs WxH" "$game" --size big
expect "no display" env -u DISPLAY -u XDG_RUNTIME_DIR SDL_VIDEODRIVER=x11 "$game" --data-dir "$scratch"
expect "is missing" env SDL_VIDEODRIVER=offscreen timeout 60 "$scratch/without_assets" --data-dir "$scratch"

# damaged NAME: a copy of the game with assets of its own, to damage.
damaged() {
  mkdir -p "$scratch/$1"
  cp "$game" "$scratch/$1/cragfall"
  cp -rL "$(dirname "$game")/assets" "$scratch/$1/assets"
  ln -s "$(realpath "$(dirname "$game")/baked")" "$scratch/$1/baked"
}
offscreen() { env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 "$@"; }
expect "cannot write in $scratch/file/below" offscreen "$game" --data-dir "$scratch/file/below"

# A start that stops over the save key must leave the saves as they were.
mkdir -p "$scratch/saved/files"
for name in Player str_openCharacter str_allCharacter; do echo "not yours to set aside" >"$scratch/saved/files/$name.json"; done
# The lock of the data folder is no save.
saves() { ls -l --full-time --ignore=running.lock "$scratch/saved" "$scratch/saved/files"; cat "$scratch/saved/files/"*; }
before=$(saves)
expect_untouched() {
  expect "$@"
  if [[ $(saves) != "$before" ]]; then
    echo "a start that stopped over the save key touched the saves"
    failures=1
  fi
}

damaged keyless
sed -i '/save.key_text/d' "$scratch/keyless/assets/settings.txt"
expect_untouched "has no line save.key_text" offscreen "$scratch/keyless/cragfall" --data-dir "$scratch/saved"
damaged empty_key
sed -i 's/save.key_text .*/save.key_text/' "$scratch/empty_key/assets/settings.txt"
expect_untouched "has no value in the line save.key_text" offscreen "$scratch/empty_key/cragfall" --data-dir "$scratch/saved"
for lines in 'save.key_text' 'save.key_text another_key_of_19ch' 'save.key_text kestrelo_vumbz_6182\nsave.key_text x'; do
  printf "$lines\n" >"$scratch/saved/settings.txt"
  before=$(saves)
  expect_untouched "saved/settings.txt:1: save.key_text belongs to the install" offscreen "$game" --data-dir "$scratch/saved"
done
# Files that all can be read and not one decodes were more likely saved under another key than all damaged.
rm "$scratch/saved/settings.txt"
before=$(saves)
expect_untouched "not one save file in $scratch/saved/files opens with the key" offscreen "$game" --data-dir "$scratch/saved"

# One game at a time on a folder: a second start stops before it touches the saves, in the device's language, and a
# kill lets go of the folder.
# env runs the game in its own process, so that $! is the game.
env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$game" --data-dir "$scratch/two" 2>/dev/null &
first=$!
held() { ! flock -n "$scratch/two/running.lock" true; }
# The first saves once it holds its folder. Only then is the lock tried, since a try that met the first copy's own
# would turn it away.
settled() { [[ $(ls "$scratch/two/files" 2>/dev/null | wc -l) == 6 ]] && ! ls -A "$scratch/two/files" | grep -q '^\.' && held; }
for _ in $(seq 600); do settled && break; kill -0 $first 2>/dev/null || break; sleep 0.1; done
settled || { echo "the first copy never took its folder and saved"; failures=1; }
two() { ls -lA --full-time "$scratch/two/files"; cat "$scratch/two/files/"*; }
before_two=$(two)
expect "The game is already running with the saves in $scratch/two: close it" offscreen env LC_ALL=C "$game" \
  --data-dir "$scratch/two"
expect "Das Spiel läuft bereits mit den Spielständen in $scratch/two" offscreen env LC_ALL=de_DE.UTF-8 "$game" \
  --data-dir "$scratch/two"
[[ $(two) == "$before_two" ]] || { echo "a second copy touched the saves of the first"; failures=1; }
kill -9 $first
wait $first 2>/dev/null
held && { echo "a killed copy still holds its folder"; failures=1; }

damaged broken_course
echo "bump 1" >>"$scratch/broken_course/assets/courses/Course_3.course"
expect "courses/Course_3.course:" offscreen "$scratch/broken_course/cragfall" --data-dir "$scratch/a"
damaged lost_course
rm "$scratch/lost_course/assets/courses/World_4.course"
expect "the course World_4 is missing" offscreen "$scratch/lost_course/cragfall" --data-dir "$scratch/b"

mkdir -p "$scratch/edited"
printf 'ads.key mine\ngame_service.folder two words\n' >"$scratch/edited/settings.txt"
expect "edited/settings.txt:2: game_service.folder takes one value" offscreen "$game" --data-dir "$scratch/edited"
exit $failures
