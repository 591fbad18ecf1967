#!/usr/bin/env bash
# run_wine_tests.sh BUILD [JOBS]: the Windows tests, with ctest, under Wine.
# Each test runs once: one that fails now and then is a fault of the test or
# of the program, and is mended, not run again.
#
# The one guard left is for the rig itself: should a Wine session's server go
# midway (with_wine_session.sh ends that prefix's programs at once and exits
# with 75), the tests that failed are run once more in new sessions, with a
# warning that cannot be missed. A session lost in that second run too fails
# the run, whatever the tests said.
set -euo pipefail
build=$(realpath "$1")
jobs=${2:-$(nproc)}
session=$(dirname "$0")/with_wine_session.sh
export TOLVARO_SESSION_LOSSES
TOLVARO_SESSION_LOSSES=$(mktemp)
trap 'rm -f "$TOLVARO_SESSION_LOSSES"' EXIT
status=0
"$session" "$build" ctest --test-dir "$build" -j "$jobs" --output-on-failure || status=$?
if [ $status -eq 75 ]; then
  echo "######################################################################"
  echo "## A WINE SESSION WAS LOST DURING THE RUN (see above). This is a fault"
  echo "## of the rig, not of the tests that failed with it: those run once"
  echo "## more now, in new sessions. A second loss fails the run."
  echo "######################################################################"
  status=0
  "$session" "$build" ctest --test-dir "$build" -j "$jobs" --output-on-failure --rerun-failed || status=$?
fi
if [ "$(wc -l < "$TOLVARO_SESSION_LOSSES")" -ge 2 ]; then
  echo "## THE WINE SESSION WAS LOST TWICE: the run fails. Lost in: $(tr '\n' ' ' < "$TOLVARO_SESSION_LOSSES")"
  [ $status -ne 0 ] || status=1
fi
exit $status
