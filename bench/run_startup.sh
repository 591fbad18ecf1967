#!/usr/bin/env bash
# run_startup.sh [BUILD]: only the start-up benchmark, against a Windows build
# folder (default build/win) that is already built, in its test prefix.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build/win}")
"$root/bench/release_size.sh"
"$root/tests/rig/prepare_prefix.sh" "$build"
exec "$root/tests/rig/with_wine_session.sh" "$build" "$build/wine-run.sh" "$build/bench/startup_bench.exe"
