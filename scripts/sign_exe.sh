#!/usr/bin/env bash
# sign_exe.sh IN OUT: signs the exe IN into OUT with Authenticode, SHA-256,
# with the key and certificate chain of the PKCS#12 file TOLVARO_SIGN_PKCS12,
# whose password is in the file TOLVARO_SIGN_PASSWORD_FILE (osslsigncode reads
# it from there, so it shows in no process list), at the time SOURCE_DATE_EPOCH
# (the commit's: the same commit and key give the same bytes), naming the
# program and its maker's page; with a time-stamp from the RFC 3161 server
# TOLVARO_SIGN_TIMESTAMP_URL when that is set. OUT appears only once signing
# succeeded; otherwise it says why and exits 1. sign_exe.sh --check checks
# only that the key, the password file and osslsigncode are there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/source_date_epoch.sh"
# What the signature names: the program and its maker's page.
name=Tolvaro
page=https://vestmoor.example

fail() { echo "sign_exe.sh: $*" >&2; exit 1; }
key=${TOLVARO_SIGN_PKCS12:-}
pass=${TOLVARO_SIGN_PASSWORD_FILE:-}
[ -n "$key" ] || fail "TOLVARO_SIGN_PASSWORD_FILE is set but TOLVARO_SIGN_PKCS12 is not: name both or neither"
[ -n "$pass" ] || fail "TOLVARO_SIGN_PKCS12 is set but TOLVARO_SIGN_PASSWORD_FILE is not: name both or neither (the password goes in a file, never on a command line)"
[ -f "$key" ] && [ -r "$key" ] || fail "the signing key $key is not a file this user can read"
[ -f "$pass" ] && [ -r "$pass" ] || fail "the password file $pass is not a file this user can read"
command -v osslsigncode >/dev/null || fail "osslsigncode is missing: run scripts/setup.sh"
[ "$1" != --check ] || exit 0
in=$1
out=$2

timestamp=()
[ -z "${TOLVARO_SIGN_TIMESTAMP_URL:-}" ] || timestamp=(-ts "$TOLVARO_SIGN_TIMESTAMP_URL")
# Signed into a file of its own beside OUT, which takes OUT's name only once
# signing succeeded.
part=$out.part
rm -f "$part"
if ! log=$(osslsigncode sign -pkcs12 "$key" -readpass "$pass" -h sha256 -n "$name" -i "$page" \
             -time "$SOURCE_DATE_EPOCH" "${timestamp[@]}" -in "$in" -out "$part" 2>&1); then
  rm -f "$part"
  printf '%s\n' "$log" >&2
  fail "signing failed (a wrong password, or $key is no PKCS#12 file with a key and its certificate${timestamp:+, or the time-stamp server did not answer})"
fi
mv "$part" "$out"
