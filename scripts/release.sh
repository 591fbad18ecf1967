#!/usr/bin/env bash
# Builds the release: dist/Tolvaro.exe, dist/Tolvaro-<version>.zip (the exe
# and README.md) and dist/SHA256SUMS. The same commit gives the same bytes
# wherever it is built, so anyone can rebuild it and compare the hashes.
#
# With TOLVARO_SIGN_PKCS12 (the maker's key and certificate, a PKCS#12 file)
# and TOLVARO_SIGN_PASSWORD_FILE (a file holding its password) the exe is
# signed (Authenticode, SHA-256) at the commit's time, so the same commit and
# key still give the same bytes; TOLVARO_SIGN_TIMESTAMP_URL adds a time-stamp
# from that RFC 3161 server, which makes each signing's bytes its own
# (scripts/sign_exe.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TOLVARO_RELEASE_BUILD:-$root/build/release}
dist=$root/dist
jobs=$(nproc)
# Checked before the build, so that a slip costs no build.
signing=
if [ -n "${TOLVARO_SIGN_PKCS12:-}${TOLVARO_SIGN_PASSWORD_FILE:-}" ]; then
  signing=1
  "$root/scripts/sign_exe.sh" --check
fi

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

if [ -n "$signing" ]; then
  # A failed signing leaves no file of this release in dist/.
  "$root/scripts/sign_exe.sh" "$package/Tolvaro.exe" "$package/Tolvaro.signed.exe" ||
    { echo "release.sh: stopped; dist/ holds no release" >&2; exit 1; }
  chmod 0644 "$package/Tolvaro.signed.exe"
  touch -d "@$SOURCE_DATE_EPOCH" "$package/Tolvaro.signed.exe"
  mv "$package/Tolvaro.signed.exe" "$package/Tolvaro.exe"
fi
(cd "$package" && zip -q -X -D "$dist/$zipname" Tolvaro.exe README.md)
cp -p "$package/Tolvaro.exe" "$dist/Tolvaro.exe"
(cd "$dist" && sha256sum Tolvaro.exe "$zipname" >SHA256SUMS)

echo "Release $version in $dist${signing:+, the exe signed}:"
cat "$dist/SHA256SUMS"
