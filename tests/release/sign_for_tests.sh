#!/usr/bin/env bash
# sign_for_tests.sh EXE FOLDER: EXE signed as the release signs it, with a
# throwaway authority made afresh in FOLDER/keys (make_test_signer.sh), as
# FOLDER/Tolvaro.exe, and a copy of it with one byte of its code changed as
# FOLDER/changed.exe, for the tests of how Windows checks the signature.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exe=$1
out=$2
mkdir -p "$out"
"$here/make_test_signer.sh" "$out/keys"
rm -f "$out/Tolvaro.exe" "$out/changed.exe"
TOLVARO_SIGN_PKCS12=$out/keys/signer.p12 TOLVARO_SIGN_PASSWORD_FILE=$out/keys/password \
  "$here/../../scripts/sign_exe.sh" "$exe" "$out/Tolvaro.exe"
cp "$out/Tolvaro.exe" "$out/changed.part"
# One byte of the code, inside what the signature covers.
printf '\x5a' | dd of="$out/changed.part" bs=1 seek=4096 conv=notrunc status=none
mv "$out/changed.part" "$out/changed.exe"
