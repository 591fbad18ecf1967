#!/usr/bin/env bash
# take_screenshot.sh [BUILD] [OUT] [CAPTION] [EXE [ARGUMENTS...]]: a picture of
# one of the program's windows as Windows draws it, frame and caption
# included, for the README. By default the main window of BUILD's Tolvaro.exe
# (build/win) to docs/main_window.png; CAPTION names the window to take, EXE a
# program of the build other than Tolvaro.exe (a path inside BUILD). It runs on
# a Wine screen of its own under Xvfb, in the prefix run_on_own_screens.sh
# keeps (or the one TOLVARO_WINE_PREFIX names), from a copy in the prefix's
# "C:\Program Files\Tolvaro\", and builds nothing.
# TOLVARO_SCREEN_DPI=144 takes it at that display scale, in a prefix of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(realpath "${1:-$root/build/win}")
out=$(realpath -m "${2:-$root/docs/main_window.png}")
caption=${3:-Tolvaro : Main Menu}
program=${4:-src/Tolvaro.exe}
shift $(( $# < 4 ? $# : 4 ))
. "$root/scripts/wine_env.sh"
tolvaro_reexec_in_xvfb 1280x1024 "$0" "$build" "$out" "$caption" "$program" "$@"
dpi=${TOLVARO_SCREEN_DPI:-96}
default_prefix=$build/wine/screen-prefix
[ "$dpi" = 96 ] || default_prefix=$default_prefix-$dpi
tolvaro_wine_env "${TOLVARO_WINE_PREFIX:-$default_prefix}"
tolvaro_boot_prefix
if [ "$dpi" != 96 ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  wineserver -w
fi
wineserver -k 2>/dev/null || true
trap 'wineserver -k 2>/dev/null || true' EXIT
# Run from where a user would put it, so that no folder of the build shows
# (the About dialog names the program's folder).
installed="$WINEPREFIX/drive_c/Program Files/Tolvaro"
mkdir -p "$installed"
cp "$build/$program" "$installed/"
exe="C:\\Program Files\\Tolvaro\\$(basename "$program")"
# A Wine desktop of its own draws the window's frame, which no window manager does here;
# it lies at the corner, away from the pointer in the middle of the screen.
wine explorer /desktop=screenshot,$((640 * dpi / 96))x$((480 * dpi / 96)) "$exe" "$@" >/dev/null 2>&1 &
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
