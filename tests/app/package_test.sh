#!/usr/bin/env bash
# package_test.sh BUILD: the Debian package that the build makes passes lintian without an error or a warning.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if ! cpack --config "$1/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
  cat "$scratch/cpack.log"
  exit 1
fi
lintian --fail-on error,warning "$scratch"/*.deb
