#!/usr/bin/env bash
# run_startup.sh [BUILD] [--rounds N] [--marks] [--no-footprint]: only the
# start-up benchmark, against a Windows build folder that is already built,
# in its test prefix, after the release's size. Without BUILD it builds and
# measures build/bench, configured as the release is (size-optimised, stripped).
#   --rounds N      rounds of the start-ups (default 80)
#   --marks         also where the time goes: builds BUILD-marks, a bench-only
#                   build with timestamps of the start-up, and times that one
#   --no-footprint  leaves out the exe's size and the working set
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/bench_build.sh"
build=""
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then build=$1; shift; fi
if [ -z "$build" ]; then
  build=$root/build/bench
  tolvaro_bench_build "$build"
fi
build=$(realpath "$build")
marks=no
for arg in "$@"; do [ "$arg" = --marks ] && marks=yes; done
tolvaro_bench_machine
"$root/bench/release_size.sh"
if [ $marks = yes ]; then
  tolvaro_bench_build "$build-marks" -DTOLVARO_STARTUP_MARKS=ON
  build=$build-marks
fi
"$root/tests/rig/prepare_prefix.sh" "$build"
echo "== startup_bench"
exec "$root/tests/rig/with_wine_session.sh" "$build" "$build/wine-run.sh" "$build/bench/startup_bench.exe" "$@"
