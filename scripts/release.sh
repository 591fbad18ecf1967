#!/usr/bin/env bash
# Builds the release: dist/Tolvaro.exe, dist/Tolvaro-<version>.zip (the exe
# and README.md) and dist/SHA256SUMS. The same commit gives the same bytes
# wherever it is built, so anyone can rebuild it and compare the hashes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TOLVARO_RELEASE_BUILD:-$root/build/release}
dist=$root/dist
jobs=$(nproc)

# Every date that ends up in a file is the commit's (an exported one is kept,
# so that a copy of the tree without .git can say which).
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null || true)
  # Outside git: a fixed date, still the same on every build.
  SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-1767225600}
fi
export SOURCE_DATE_EPOCH
# zip writes local times; the locale must not change the order of the files.
export TZ=UTC LC_ALL=C

version=$(sed -n 's/^project(Tolvaro VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || { echo "release.sh: no version in CMakeLists.txt" >&2; exit 1; }

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
      -DCMAKE_BUILD_TYPE=MinSizeRel -DTOLVARO_TESTS=OFF >/dev/null
cmake --build "$build" --target Tolvaro -j "$jobs"

# The files go into the zip with the commit's time, fixed modes and in this
# order, without the extra fields (owner, exact times) that zip adds.
package=$build/package
rm -rf "$package"
mkdir -p "$package" "$dist"
cp "$build/src/Tolvaro.exe" "$root/README.md" "$package/"
chmod 0644 "$package/Tolvaro.exe" "$package/README.md"
touch -d "@$SOURCE_DATE_EPOCH" "$package/Tolvaro.exe" "$package/README.md"

zipname=Tolvaro-$version.zip
rm -f "$dist/Tolvaro.exe" "$dist/$zipname" "$dist/SHA256SUMS"
(cd "$package" && zip -q -X -D "$dist/$zipname" Tolvaro.exe README.md)
cp -p "$package/Tolvaro.exe" "$dist/Tolvaro.exe"
(cd "$dist" && sha256sum Tolvaro.exe "$zipname" >SHA256SUMS)

echo "Release $version in $dist:"
cat "$dist/SHA256SUMS"
