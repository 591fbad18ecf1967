#!/usr/bin/env bash
# build.sh [all|exe]: builds the Windows program and its tests in build/win;
# "all" the native tests too (build/native, build/native-san), "exe"
# Tolvaro.exe alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
target=()
[ "${1:-}" != exe ] || target=(--target Tolvaro)
cmake -S "$root" -B "$root/build/win" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
cmake --build "$root/build/win" -j "$jobs" "${target[@]}"
if [ "${1:-}" = all ]; then
  cmake -S "$root" -B "$root/build/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
  cmake --build "$root/build/native" -j "$jobs"
  cmake -S "$root" -B "$root/build/native-san" -DCMAKE_BUILD_TYPE=Debug -DTOLVARO_SANITIZE=ON >/dev/null
  cmake --build "$root/build/native-san" -j "$jobs"
fi
