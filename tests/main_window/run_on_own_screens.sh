#!/usr/bin/env bash
# run_on_own_screens.sh BUILD: runs own_screen_wine_test.cpp's checks on Xvfb
# screens of several sizes. A Wine prefix's screen size is shared by every
# program in it, so these run in a prefix of their own (made once, kept in
# BUILD/wine/screen-prefix), one screen size at a time, each with its own
# server and session, and never change the screen of the other tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/wine_env.sh"
build=$(realpath "$1")
tests=$build/tests/main_window/main_window_own_screen_tests.exe
export TOLVARO_WINE_PREFIX=$build/wine/screen-prefix
tolvaro_wine_env "$TOLVARO_WINE_PREFIX"
tolvaro_boot_prefix
mkdir -p "$WINEPREFIX/drive_c/tolvaro-rig/logs" "$WINEPREFIX/drive_c/tolvaro-rig/work"

# The first size runs every check; the others only where the window opens.
# Each run passes only on gtest's word that every check did: a program whose
# Wine server went exits with 0.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
status=0
first=1
for size in 1024x768 800x600 1600x1200 1023x767; do
  filter='*'
  [ $first = 1 ] || filter='OwnScreen.TheWindowOpensCentred*'
  first=0
  echo "== screen $size"
  TOLVARO_SCREEN_SIZE=$size xvfb-run -a -s "-screen 0 ${size}x24" \
    "$root/tests/rig/with_wine_session.sh" "$build" "$build/wine-run.sh" "$tests" --gtest_filter="$filter" \
    </dev/null >"$out" 2>&1 || status=1
  cat "$out"
  if ! grep -q '^\[  PASSED  \] [1-9]' "$out" || grep -q '^\[  FAILED  \]' "$out"; then
    echo "FAILED: gtest did not say that the checks on the screen $size passed"
    status=1
  fi
done
exit $status
