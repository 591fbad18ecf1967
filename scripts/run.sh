#!/usr/bin/env bash
# run.sh [SWITCH]: sets up what is missing, builds Tolvaro.exe alone and runs it
# under Wine in its own prefix (build/win/wine/run-prefix, or the one
# TOLVARO_RUN_PREFIX names), whose profile folders are its own, so that
# /link and /linkdesk write inside it: on your display when there is one,
# otherwise under Xvfb, saving a screenshot of its window with its title bar
# and frame. SWITCH is passed to Tolvaro (e.g. /matz). TOLVARO_RUN_EXE names
# an exe to run as it is: then nothing is set up or built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/wine_env.sh"
if [ -n "${TOLVARO_RUN_EXE:-}" ]; then
  exe=$(realpath "$TOLVARO_RUN_EXE")
else
  "$root/scripts/setup.sh"
  "$root/scripts/build.sh" exe
  exe=$root/build/win/src/Tolvaro.exe
fi
prefix=$(realpath -m "${TOLVARO_RUN_PREFIX:-$root/build/win/wine/run-prefix}")
tolvaro_wine_env "$prefix"
tolvaro_boot_prefix
tolvaro_own_profile_folders

case "${1:-}" in
  /link|/linkdesk)
    # No window: the exit code says whether the shortcut was written.
    stamp=$prefix/.tolvaro-run-started
    touch "$stamp"
    code=0
    wine "$exe" "$@" || code=$?
    wineserver -w
    echo "Tolvaro $1 ended with exit code $code (0: the shortcut was written)"
    find "$prefix/drive_c/users" -name Tolvaro.lnk -newer "$stamp" -printf 'Shortcut written: %p\n'
    rm -f "$stamp"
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
TOLVARO_WINE_PREFIX=$prefix "$root/tests/rig/take_screenshot.sh" "$(dirname "$exe")" "$shot" "$caption" "$(basename "$exe")" "$@"
echo "No display: Tolvaro ran under Xvfb; screenshot saved to $shot"
