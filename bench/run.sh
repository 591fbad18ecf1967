#!/usr/bin/env bash
# run.sh [BUILD] [--rounds N]: runs the benchmarks against a Windows build
# folder in its test prefix and prints ratios, after the machine, its load
# and the size of the release exe. Without BUILD it builds and measures
# build/bench, configured as the release is (size-optimised, stripped). The
# options go to the start-up benchmark (bench/run_startup.sh runs it alone).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/bench_build.sh"
build=""
if [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; then build=$1; shift; fi
if [ -z "$build" ] && [ "${1:-}" != --in-session ]; then
  build=$root/build/bench
  tolvaro_bench_build "$build"
fi
build=$(realpath "$build")
if [ "${1:-}" = --in-session ]; then
  shift
  for bench in "$build"/bench/*_bench.exe; do
    echo "== $(basename "$bench" .exe)"
    if [ "$(basename "$bench")" = startup_bench.exe ]; then
      "$build/wine-run.sh" "$bench" "$@"
    else
      "$build/wine-run.sh" "$bench"
    fi
  done
  exit 0
fi
tolvaro_bench_machine
"$root/bench/release_size.sh"
"$root/tests/rig/prepare_prefix.sh" "$build"
exec "$root/tests/rig/with_wine_session.sh" "$build" "$0" "$build" --in-session "$@"
