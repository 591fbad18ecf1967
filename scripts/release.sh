#!/usr/bin/env bash
# Builds the release: dist/Tolvaro.exe, dist/Tolvaro-<version>.zip (the exe
# and README.md) and dist/SHA256SUMS. The same commit gives the same bytes
# wherever it is built, so anyone can rebuild it and compare the hashes.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TOLVARO_RELEASE_BUILD:-$root/build/release}
dist=$root/dist
jobs=$(nproc)

. "$root/scripts/source_date_epoch.sh"
# zip writes local times; the locale must not change the order of the files.
export TZ=UTC LC_ALL=C

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
      -DCMAKE_BUILD_TYPE=MinSizeRel -DTOLVARO_TESTS=OFF >/dev/null
cmake --build "$build" --target Tolvaro -j "$jobs"
# The project's version, as the build wrote it.
version=$(cat "$build/tolvaro-version.txt")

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
