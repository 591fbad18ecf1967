#!/usr/bin/env bash
# Sets up what is missing, builds Tolvaro.exe and runs it under Wine: on your
# display when there is one, otherwise under Xvfb, saving a screenshot of its
# window with its title bar and frame. Arguments are passed to Tolvaro (e.g. /matz).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
. "$root/scripts/wine_env.sh"
build=$root/build/win
exe=$build/src/Tolvaro.exe
prefix=${TOLVARO_RUN_PREFIX:-$build/wine/run-prefix}
tolvaro_wine_env "$prefix"
tolvaro_boot_prefix

case "${1:-}" in
  /link|/linkdesk)
    # No window: the exit code says whether the shortcut was written.
    code=0
    wine "$exe" "$@" || code=$?
    echo "Tolvaro $1 ended with exit code $code (0: the shortcut was written)"
    exit "$code" ;;
esac

if [ -n "${DISPLAY:-}" ]; then
  echo "Running $exe"
  exec wine "$exe" "$@"
fi
# The window the switch opens, by its caption once loaded.
case "${1:-}" in
  /matz) caption="Hi.This is old credit about who is..." ;;
  /about) caption="About Tolvaro" ;;
  *) caption="Tolvaro : Main Menu" ;;
esac
shot=$root/build/screenshot.png
TOLVARO_WINE_PREFIX=$prefix "$root/tests/rig/take_screenshot.sh" "$build" "$shot" "$caption" src/Tolvaro.exe "$@"
echo "No display: Tolvaro ran under Xvfb; screenshot saved to $shot"
