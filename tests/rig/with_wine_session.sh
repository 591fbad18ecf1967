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
# The server's socket as the session starts: gone or another one at the end
# means the server went midway (a server started anew makes its own).
socket_id() { stat -c %i:%.9Z "$socket" 2>/dev/null; }
socket=$(tolvaro_server_socket)
started_as=$(socket_id) || socket=
status=0
"$@" || status=$?
# Should the session's server go midway (it has, once in a while, on a full
# machine), every test after it fails or hangs for reasons that are not its
# own: say so, and exit with 75 when something failed, so that the caller may
# run the failures again in a new session.
if [ -n "$socket" ] && [ "$(socket_id)" != "$started_as" ]; then
  echo "with_wine_session.sh: the Wine session of $WINEPREFIX ended during the run" >&2
  [ $status -eq 0 ] || status=75
  # Its programs can no longer be asked to end, yet their windows would stand
  # in the way of the real pointer in the next session: ended here.
  for process in /proc/[0-9]*; do
    case $(readlink "$process/exe" 2>/dev/null) in */wine|*/wine64|*/wine-preloader|*/wine64-preloader) ;; *) continue ;; esac
    if { tr '\0' '\n' < "$process/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
      kill -9 "${process#/proc/}" 2>/dev/null || true
    fi
  done
fi
exit $status
