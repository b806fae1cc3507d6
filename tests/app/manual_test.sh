#!/usr/bin/env bash
# manual_test.sh PROGRAM PAGE: every option that the program's --help lists is on its manual page.
set -u
page=$(sed 's/\\-/-/g' "$2")
options=$("$1" --help | grep -oE '^ +--[a-z-]+')
if [[ -z $options ]]; then
  echo "no options in the answer to --help"
  exit 1
fi
failures=0
for option in $options; do
  if ! grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" <<<"$page"; then
    echo "$option is not on the manual page"
    failures=1
  fi
done
exit $failures
