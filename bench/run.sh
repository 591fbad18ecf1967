#!/usr/bin/env bash
# Runs the benchmarks against a Windows build folder (default build/win) in
# its test prefix, under Xvfb when there is no display, and prints ratios.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build/win}")
if [ -z "${DISPLAY:-}" ] && [ -z "${TOLVARO_IN_XVFB:-}" ]; then
  export TOLVARO_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build"
fi
"$root/tests/rig/prepare_prefix.sh" "$build"
export WINEPREFIX=${TOLVARO_WINE_PREFIX:-$build/wine/prefix} WINEARCH=win32 WINEDEBUG=-all
wineserver -k 2>/dev/null || true
wineserver -p
"$build/wine-run.sh" "$build/tests/rig/rig_keepalive.exe" &
keepalive=$!
trap 'kill $keepalive 2>/dev/null; wineserver -k 2>/dev/null || true' EXIT
sleep 1
for bench in "$build"/bench/*_bench.exe; do
  echo "== $(basename "$bench" .exe)"
  "$build/wine-run.sh" "$bench"
done
