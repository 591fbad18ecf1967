#!/usr/bin/env bash
# run_wine_tests.sh BUILD [JOBS]: the Windows tests, with ctest, under Wine.
set -euo pipefail
build=$(realpath "$1")
jobs=${2:-$(nproc)}
exec "$(dirname "$0")/with_wine_session.sh" "$build" ctest --test-dir "$build" -j "$jobs" --output-on-failure
