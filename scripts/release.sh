#!/usr/bin/env bash
# Builds the release: dist/Tolvaro.exe, dist/Tolvaro-<version>.zip (the exe
# and README.md) and dist/SHA256SUMS. The same commit gives the same bytes
# wherever it is built, so anyone can rebuild it and compare the hashes.
#
# With TOLVARO_SIGN_PKCS12 (the maker's key and certificate, a PKCS#12 file)
# and TOLVARO_SIGN_PASSWORD_FILE (a file holding its password) the exe is
# signed (Authenticode, SHA-256) at the commit's time, so the same commit and
# key still give the same bytes; TOLVARO_SIGN_TIMESTAMP_URL adds a time-stamp
# from that RFC 3161 server, which makes each signing's bytes its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TOLVARO_RELEASE_BUILD:-$root/build/release}
dist=$root/dist
jobs=$(nproc)
# What the signature names: the program and its maker's page.
sign_name=Tolvaro
sign_page=https://vestmoor.example

fail() { echo "release.sh: $*" >&2; exit 1; }
sign_key=${TOLVARO_SIGN_PKCS12:-}
sign_pass=${TOLVARO_SIGN_PASSWORD_FILE:-}
if [ -n "$sign_key" ] || [ -n "$sign_pass" ]; then
  # Checked before the build, so that a slip costs no build.
  [ -n "$sign_key" ] || fail "TOLVARO_SIGN_PASSWORD_FILE is set but TOLVARO_SIGN_PKCS12 is not: name both or neither"
  [ -n "$sign_pass" ] || fail "TOLVARO_SIGN_PKCS12 is set but TOLVARO_SIGN_PASSWORD_FILE is not: name both or neither (the password goes in a file, never on a command line)"
  [ -f "$sign_key" ] && [ -r "$sign_key" ] || fail "the signing key $sign_key is not a file this user can read"
  [ -f "$sign_pass" ] && [ -r "$sign_pass" ] || fail "the password file $sign_pass is not a file this user can read"
  command -v osslsigncode >/dev/null || fail "osslsigncode is missing: run scripts/setup.sh"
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

if [ -n "$sign_key" ]; then
  # Signed into a file of its own beside the package, which takes the exe's
  # place only once signing succeeded: a failed signing leaves nothing in dist/.
  # osslsigncode reads the password from its file (-readpass), so it shows in
  # no process list.
  timestamp=()
  [ -z "${TOLVARO_SIGN_TIMESTAMP_URL:-}" ] || timestamp=(-ts "$TOLVARO_SIGN_TIMESTAMP_URL")
  signed=$package/Tolvaro.signed.exe
  rm -f "$signed"
  if ! log=$(osslsigncode sign -pkcs12 "$sign_key" -readpass "$sign_pass" -h sha256 \
               -n "$sign_name" -i "$sign_page" -time "$SOURCE_DATE_EPOCH" "${timestamp[@]}" \
               -in "$package/Tolvaro.exe" -out "$signed" 2>&1); then
    rm -f "$signed"
    printf '%s\n' "$log" >&2
    fail "signing failed (a wrong password, or $sign_key is no PKCS#12 file with a key and its certificate${timestamp:+, or the time-stamp server did not answer}); dist/ holds no release"
  fi
  chmod 0644 "$signed"
  touch -d "@$SOURCE_DATE_EPOCH" "$signed"
  mv "$signed" "$package/Tolvaro.exe"
fi
(cd "$package" && zip -q -X -D "$dist/$zipname" Tolvaro.exe README.md)
cp -p "$package/Tolvaro.exe" "$dist/Tolvaro.exe"
(cd "$dist" && sha256sum Tolvaro.exe "$zipname" >SHA256SUMS)

echo "Release $version in $dist${sign_key:+, the exe signed}:"
cat "$dist/SHA256SUMS"
