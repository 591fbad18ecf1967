#!/usr/bin/env bash
# session_loss_test.sh BUILD: when a Wine session's server goes midway, the
# session script says so and how the server ended, the program still running
# in it ends at once (it would otherwise run on to its test's time-out), and
# the script exits with 75 although the command it ran said nothing failed.
# Run in the prefix of the own-screen tests, whose lock it takes: its session
# is its own to lose.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/wine_env.sh"
build=$(realpath "$1")
export TOLVARO_WINE_PREFIX=$build/wine/screen-prefix
tolvaro_wine_env "$TOLVARO_WINE_PREFIX"
tolvaro_boot_prefix
messages=$(mktemp)
trap 'rm -f "$messages"' EXIT

# In the session: a program that runs for a minute, then the server killed
# once the program is up (it has made its log), as a crash would end it. The
# program sleeps meanwhile, asking the server nothing: it would run on.
in_session() {
  local log=$WINEPREFIX/drive_c/tolvaro-rig/logs/session-loss.log
  mkdir -p "$(dirname "$log")"
  rm -f "$log"
  TOLVARO_RIG_LOG='C:\tolvaro-rig\logs\session-loss.log' TOLVARO_FAKE_SLEEP_MS=60000 \
    "$build/wine-run.sh" "$build/tests/rig/fake_tool.exe" running &
  local program=$!
  for _ in $(seq 200); do [ -s "$log" ] && break; sleep 0.1; done
  [ -s "$log" ] || { echo "the program did not start" >&2; return 1; }
  tolvaro_processes_of "$WINEPREFIX" '*/wineserver*' | xargs -r kill -9
  wait $program || true
}
export -f in_session tolvaro_processes_of
export build

start=$(date +%s)
status=0
"$root/tests/rig/with_wine_session.sh" "$build" bash -c in_session 2> "$messages" || status=$?
took=$(($(date +%s) - start))
cat "$messages" >&2
fail() { echo "FAILED: $*" >&2; exit 1; }
[ $status -eq 75 ] || fail "exit status $status, not 75"
grep -q "THE WINE SESSION OF $TOLVARO_WINE_PREFIX ENDED DURING THE RUN:" "$messages" || fail "no word of the lost session"
grep -q "its server was ended by signal 9 (SIGKILL); its last words on stderr: " "$messages" || fail "no word of how the server ended"
grep -q "THE RUN FAILS" "$messages" || fail "no word that the run fails"
[ $took -lt 30 ] || fail "took ${took} s: the program ran on"
echo "1 passed, 0 failed: the lost session ended the run after ${took} s"
