#!/usr/bin/env bash
# Sets up what is missing, builds Tolvaro.exe and runs it under Wine: on your
# display when there is one, otherwise under Xvfb, saving a screenshot.
# Arguments are passed to Tolvaro (e.g. /about).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
exe=$root/build/win/src/Tolvaro.exe
export WINEPREFIX=${TOLVARO_RUN_PREFIX:-$root/build/win/wine/run-prefix} WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
if [ ! -f "$WINEPREFIX/.tolvaro-booted" ]; then
  echo "Creating the Wine prefix $WINEPREFIX"
  rm -rf "$WINEPREFIX"; mkdir -p "$(dirname "$WINEPREFIX")"
  wineboot -i >/dev/null 2>&1; wineserver -w
  touch "$WINEPREFIX/.tolvaro-booted"
fi

if [ -n "${DISPLAY:-}" ] && [ -z "${TOLVARO_IN_XVFB:-}" ]; then
  echo "Running $exe"
  exec wine "$exe" "$@"
fi

if [ -z "${TOLVARO_IN_XVFB:-}" ]; then
  export TOLVARO_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
shot=$root/build/screenshot.png
wine "$exe" "$@" &
for _ in $(seq 60); do
  xwininfo -root -tree 2>/dev/null | grep -q '"Tolvaro' && break
  sleep 0.5
done
sleep 1
import -window root "$shot"
echo "No display: Tolvaro ran under Xvfb; screenshot saved to $shot"
wineserver -k
