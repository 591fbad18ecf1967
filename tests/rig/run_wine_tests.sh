#!/usr/bin/env bash
# run_wine_tests.sh BUILD [JOBS]: the Windows tests, with ctest, under Wine.
# A test that fails is run once more: Wine's own timing under a full machine
# (a locale switched between two programs started one after the other, a
# pop-up menu item picked by the real pointer) has failed single runs that
# passed again at once; a fault of the program fails both. Each first failure
# stays in the output.
set -euo pipefail
build=$(realpath "$1")
jobs=${2:-$(nproc)}
# A session lost midway (with_wine_session.sh exits with 75) has its failed
# tests run once more in a new one.
session=$(dirname "$0")/with_wine_session.sh
status=0
"$session" "$build" ctest --test-dir "$build" -j "$jobs" --output-on-failure --repeat until-pass:2 || status=$?
if [ $status -eq 75 ]; then
  echo "== The failed tests once more, in a new Wine session"
  status=0
  "$session" "$build" ctest --test-dir "$build" -j "$jobs" --output-on-failure --rerun-failed || status=$?
fi
exit $status
