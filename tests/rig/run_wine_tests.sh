#!/usr/bin/env bash
# Runs the Windows tests with ctest, under Xvfb when there is no display,
# with the prefix's server kept up for the whole run.
set -euo pipefail
build=$(realpath "$1")
jobs=${2:-$(nproc)}
if [ -z "${DISPLAY:-}" ] && [ -z "${TOLVARO_IN_XVFB:-}" ]; then
  export TOLVARO_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
export WINEPREFIX=${TOLVARO_WINE_PREFIX:-$build/wine/prefix} WINEARCH=win32 WINEDEBUG=-all
# Only this prefix's server: other prefixes on the machine are left alone.
wineserver -k 2>/dev/null || true
wineserver -p
"$build/wine-run.sh" "$build/tests/rig/rig_keepalive.exe" &
keepalive=$!
trap 'kill $keepalive 2>/dev/null; wineserver -k 2>/dev/null || true' EXIT
status=0
ctest --test-dir "$build" -j "$jobs" --output-on-failure || status=$?
exit $status
