#!/usr/bin/env bash
# Builds Tolvaro.exe (and, with "all", the native tests too).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
cmake -S "$root" -B "$root/build/win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$root/build/win" -j "$jobs"
if [ "${1:-}" = all ]; then
  cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$root/build/native" -j "$jobs"
  cmake -S "$root" -B "$root/build/native-san" -DCMAKE_BUILD_TYPE=Debug -DTOLVARO_SANITIZE=ON >/dev/null
  cmake --build "$root/build/native-san" -j "$jobs"
fi
