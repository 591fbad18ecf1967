#!/usr/bin/env bash
# with_wine_session.sh BUILD COMMAND...: runs COMMAND with the build's test
# prefix kept up (tolvaro_start_session), under Xvfb when there is no display.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/wine_env.sh"
build=$(realpath "$1")
shift
[ -n "${DISPLAY:-}" ] || tolvaro_reexec_in_xvfb 1280x1024 "$0" "$build" "$@"
tolvaro_wine_env "${TOLVARO_WINE_PREFIX:-$build/wine/prefix}"
tolvaro_start_session "$build"
socket=$(tolvaro_server_socket)
[ -S "$socket" ] || socket=
status=0
"$@" || status=$?
# Should the session's server go midway (it has, once in a while, on a full
# machine), every test after it fails or hangs for reasons that are not its
# own: say so, and exit with 75 when something failed, so that the caller may
# run the failures again in a new session.
if [ -n "$socket" ] && [ ! -S "$socket" ]; then
  echo "with_wine_session.sh: the Wine session of $WINEPREFIX ended during the run" >&2
  [ $status -eq 0 ] || status=75
fi
exit $status
