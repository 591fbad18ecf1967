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
exec "$(dirname "$0")/with_wine_session.sh" "$build" ctest --test-dir "$build" -j "$jobs" --output-on-failure \
  --repeat until-pass:2
