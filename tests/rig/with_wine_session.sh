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
status=0
"$@" || status=$?
exit $status
