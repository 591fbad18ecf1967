#!/usr/bin/env bash
# run_wine_tests.sh BUILD [JOBS]: the Windows tests, with ctest, under Wine.
# Each test runs once: one that fails now and then is a fault of the test or
# of the program, and is mended, not run again. A Wine session lost midway
# fails the run too (with_wine_session.sh names how its server ended): its
# tests may have passed without having run.
set -euo pipefail
build=$(realpath "$1")
jobs=${2:-$(nproc)}
status=0
"$(dirname "$0")/with_wine_session.sh" "$build" ctest --test-dir "$build" -j "$jobs" --output-on-failure || status=$?
if [ $status -eq 75 ]; then
  echo "######################################################################"
  echo "## A WINE SESSION WAS LOST DURING THE RUN, which fails: see how its"
  echo "## server ended in with_wine_session.sh's words above."
  echo "######################################################################"
fi
exit $status
