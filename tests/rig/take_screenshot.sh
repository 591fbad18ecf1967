#!/usr/bin/env bash
# take_screenshot.sh [BUILD] [OUT] [CAPTION] [EXE [ARGUMENTS...]]: a picture of
# one of the program's windows as Windows draws it, frame and caption
# included, for the README. By default the main window of BUILD's Tolvaro.exe
# (build/win) to docs/main_window.png; CAPTION names the window to take, EXE a
# program of the build other than Tolvaro.exe (a path inside BUILD). It runs on
# a Wine screen of its own under Xvfb, in the prefix run_on_own_screens.sh
# keeps, and builds nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build/win}")
out=$(realpath -m "${2:-$root/docs/main_window.png}")
caption=${3:-Tolvaro : Main Menu}
program=${4:-src/Tolvaro.exe}
shift $(( $# < 4 ? $# : 4 ))
if [ -z "${TOLVARO_IN_XVFB:-}" ]; then
  export TOLVARO_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$out" "$caption" "$program" "$@"
fi
export TOLVARO_WINE_PREFIX=$build/wine/screen-prefix
export WINEPREFIX=$TOLVARO_WINE_PREFIX WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/.tolvaro-booted" ]; then
  rm -rf "$WINEPREFIX"; mkdir -p "$(dirname "$WINEPREFIX")"
  wineboot -i >/dev/null 2>&1; wineserver -w
  touch "$WINEPREFIX/.tolvaro-booted"
fi
# Wine draws the caption buttons with Marlett, which it finds only among the prefix's fonts.
cp -n /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
wineserver -k 2>/dev/null || true
trap 'wineserver -k 2>/dev/null || true' EXIT
exe=$(winepath -w "$build/$program")
# A Wine desktop of its own draws the window's frame, which no window manager does here;
# it lies at the corner, away from the pointer in the middle of the screen.
"$build/wine-run.sh" explorer /desktop=screenshot,640x480 "$exe" "$@" >/dev/null 2>&1 &
geometry=
for _ in $(seq 60); do
  geometry=$(xwininfo -root -tree 2>/dev/null | { grep -F "\"$caption\": (" || true; } | sed -n 's/.*)  \([0-9x+-]*\).*/\1/p' | head -1)
  [ -n "$geometry" ] && break
  sleep 0.5
done
[ -n "$geometry" ] || { echo "the window \"$caption\" did not open" >&2; exit 1; }
sleep 2  # painted
mkdir -p "$(dirname "$out")"
import -window root -crop "$geometry" +repage "$out"
echo "saved $out ($geometry)"
