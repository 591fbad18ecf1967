#!/usr/bin/env bash
# Runs the benchmarks against a Windows build folder (default build/win) in
# its test prefix and prints ratios.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build/win}")
"$root/tests/rig/prepare_prefix.sh" "$build"
run_all() {
  for bench in "$build"/bench/*_bench.exe; do
    echo "== $(basename "$bench" .exe)"
    "$build/wine-run.sh" "$bench"
  done
}
export -f run_all
export build
exec "$root/tests/rig/with_wine_session.sh" "$build" bash -c run_all
