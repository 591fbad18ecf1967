#!/usr/bin/env bash
# Builds the release from two copies of this tree at different paths, unsigned
# and signed with a throwaway key, and checks that each comes out byte for byte
# the same from both copies, that neither names the folder it was built in,
# that the signature verifies against its authority and fails on one changed
# byte, that taking it off gives back the unsigned exe, and that a signing
# that fails leaves no release.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Both copies lack .git: they get the commit's date from here.
. "$root/scripts/source_date_epoch.sh"
unset TOLVARO_RELEASE_BUILD TOLVARO_SIGN_PKCS12 TOLVARO_SIGN_PASSWORD_FILE TOLVARO_SIGN_TIMESTAMP_URL

keys=$tmp/keys
"$root/tests/release/make_test_signer.sh" "$keys"
signed() { TOLVARO_SIGN_PKCS12=$keys/signer.p12 TOLVARO_SIGN_PASSWORD_FILE=$keys/password "$@"; }

# Different lengths and depths, so that a kept path would show.
first=$tmp/a/Tolvaro
second=$tmp/second-copy/of/tolvaro-src
for copy in "$first" "$second"; do
  mkdir -p "$copy"
  # The tree as it stands, uncommitted changes included, without builds.
  tar -C "$root" --exclude=./.git --exclude='./build*' --exclude=./dist -cf - . | tar -C "$copy" -xf -
  "$copy/scripts/release.sh" >"$copy.log" 2>&1 || { cat "$copy.log"; exit 1; }
  mv "$copy/dist" "$copy/unsigned"
  signed "$copy/scripts/release.sh" >"$copy.log" 2>&1 || { cat "$copy.log"; exit 1; }
done

status=0
# The exe, the zip and the sums: every file each release left.
for kind in unsigned dist; do
  for file in $(cd "$first/$kind" && ls); do
    a=$(sha256sum <"$first/$kind/$file" | cut -d' ' -f1)
    b=$(sha256sum <"$second/$kind/$file" | cut -d' ' -f1)
    label=$file
    [ "$kind" = unsigned ] || label="$file (signed)"
    if [ "$a" = "$b" ]; then
      echo "same   $label  $a"
    else
      echo "DIFFER $label  $a  $b"
      cmp -l "$first/$kind/$file" "$second/$kind/$file" | head -20 || true
      status=1
    fi
  done
done
for copy in "$first" "$second"; do
  for kind in unsigned dist; do
    if grep -q -a -F "$tmp" "$copy/$kind/Tolvaro.exe"; then
      echo "Tolvaro.exe built in $copy names its build folder"
      status=1
    fi
    (cd "$copy/$kind" && sha256sum --quiet -c SHA256SUMS) || status=1
  done
done

check() {
  if "${@:2}"; then echo "ok     $1"; else echo "FAILED $1"; status=1; fi
}
exe=$first/dist/Tolvaro.exe
unsigned=$first/unsigned/Tolvaro.exe
verify() { osslsigncode verify -CAfile "$keys/ca.pem" -in "$1" >"$tmp/verify.log" 2>&1; }
check "the signature verifies against the throwaway authority" verify "$exe"
signing_time=$(date -u -d "@$SOURCE_DATE_EPOCH" '+%b %e %H:%M:%S %Y GMT')
check "it was made at the commit's time, $signing_time" grep -q "Signing time: $signing_time" "$tmp/verify.log"
check "it names the program and the maker's page" \
  grep -qzE 'URL description: https://vestmoor.example.*Text description: Tolvaro' "$tmp/verify.log"
zipped() { unzip -p "$first/dist/Tolvaro-"*.zip Tolvaro.exe | cmp -s - "$exe"; }
check "the zip holds the signed exe" zipped
# One byte of the code, inside what the signature covers.
cp "$exe" "$tmp/changed.exe"
printf '\x5a' | dd of="$tmp/changed.exe" bs=1 seek=4096 conv=notrunc status=none
rejected() { ! verify "$tmp/changed.exe" && grep -q "MISMATCH" "$tmp/verify.log"; }
check "one changed byte fails verification" rejected
unsign() {
  osslsigncode remove-signature -in "$exe" -out "$tmp/unsigned.exe" >/dev/null && cmp "$tmp/unsigned.exe" "$unsigned"
}
check "removing the signature gives back the unsigned exe" unsign

# Signings that fail: the release stops, says why, and leaves nothing in dist/.
head -c 700 "$keys/signer.p12" >"$tmp/cut.p12"
echo not-the-password >"$tmp/wrong"
fails() {
  local name=$1
  shift
  if env "$@" "$first/scripts/release.sh" >"$tmp/fail.log" 2>&1; then
    echo "FAILED $name: the release went on"; status=1
  elif ! grep -q "^[a-z_]*\.sh: " "$tmp/fail.log"; then
    echo "FAILED $name: no message"; cat "$tmp/fail.log"; status=1
  elif [ -n "$(ls -A "$first/dist")" ]; then
    echo "FAILED $name: dist/ holds $(ls "$first/dist")"; status=1
  else
    echo "ok     $name: $(grep "^[a-z_]*\.sh: " "$tmp/fail.log" | tr "\n" " ")"
  fi
}
fails "a wrong password" TOLVARO_SIGN_PKCS12="$keys/signer.p12" TOLVARO_SIGN_PASSWORD_FILE="$tmp/wrong"
fails "a cut key file" TOLVARO_SIGN_PKCS12="$tmp/cut.p12" TOLVARO_SIGN_PASSWORD_FILE="$keys/password"
fails "a missing key file" TOLVARO_SIGN_PKCS12="$tmp/none.p12" TOLVARO_SIGN_PASSWORD_FILE="$keys/password"
fails "no password file" TOLVARO_SIGN_PKCS12="$keys/signer.p12"

[ "$status" -eq 0 ] && echo "The release is reproducible, signed or not."
exit "$status"
