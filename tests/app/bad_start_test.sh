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

# damaged NAME: a copy of the game with assets of its own, to damage.
damaged() {
  mkdir -p "$scratch/$1"
  cp "$game" "$scratch/$1/cragfall"
  cp -rL "$(dirname "$game")/assets" "$scratch/$1/assets"
  ln -s "$(realpath "$(dirname "$game")/baked")" "$scratch/$1/baked"
}
offscreen() { env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 60 "$@"; }

damaged keyless
sed -i '/^save.key_text/d' "$scratch/keyless/assets/settings.txt"
mkdir -p "$scratch/saved/files"
for name in Player str_openCharacter str_allCharacter; do echo "not yours to set aside" >"$scratch/saved/files/$name.json"; done
before=$(ls -l --full-time "$scratch/saved/files"; cat "$scratch/saved/files/"*)
expect "has no line save.key_text" offscreen "$scratch/keyless/cragfall" --data-dir "$scratch/saved"
if [[ $(ls -l --full-time "$scratch/saved/files"; cat "$scratch/saved/files/"*) != "$before" ]]; then
  echo "a start without the save key touched the saves"
  failures=1
fi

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
