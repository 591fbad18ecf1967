#!/usr/bin/env bash
# Runs the benchmarks against a Windows build folder (default build/win) in
# its test prefix and prints ratios, after the size of the release exe.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build/win}")
if [ "${2:-}" = --in-session ]; then
  for bench in "$build"/bench/*_bench.exe; do
    echo "== $(basename "$bench" .exe)"
    "$build/wine-run.sh" "$bench"
  done
  exit 0
fi
"$root/bench/release_size.sh"
"$root/tests/rig/prepare_prefix.sh" "$build"
exec "$root/tests/rig/with_wine_session.sh" "$build" "$0" "$build" --in-session
