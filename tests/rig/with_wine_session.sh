#!/usr/bin/env bash
# with_wine_session.sh BUILD COMMAND...: runs COMMAND with the build's test
# prefix kept up (a persistent wineserver for this prefix only and one
# windowed process, so each Wine start is quick), under Xvfb when there is
# no display.
set -euo pipefail
build=$(realpath "$1")
shift
if [ -z "${DISPLAY:-}" ] && [ -z "${TOLVARO_IN_XVFB:-}" ]; then
  export TOLVARO_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$@"
fi
export WINEPREFIX=${TOLVARO_WINE_PREFIX:-$build/wine/prefix} WINEARCH=win32 WINEDEBUG=-all
# Only this prefix's server: other prefixes on the machine are left alone.
wineserver -k 2>/dev/null || true
wineserver -p
"$build/wine-run.sh" "$build/tests/rig/rig_keepalive.exe" &
keepalive=$!
trap 'kill $keepalive 2>/dev/null; wineserver -k 2>/dev/null || true' EXIT
# Wait for the session's background processes to be up: started by a later
# program instead, they would hold its output pipe open and stall ctest.
"$build/wine-run.sh" cmd /c exit >/dev/null 2>&1 </dev/null || true
status=0
"$@" || status=$?
exit $status
