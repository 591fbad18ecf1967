#!/usr/bin/env bash
# make_test_signer.sh FOLDER: a throwaway certificate authority and a
# code-signing certificate it issued, made afresh in FOLDER for the signing
# tests: ca.pem and ca.der (the authority, to trust), signer.p12 (the signer's
# key and certificate chain) and password (its password, random, in a file as
# the release takes it). No key lives in the tree.
set -euo pipefail
umask 077
out=$1
rm -rf "$out"
mkdir -p "$out"
cd "$out"
openssl rand -hex 16 >password
openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 3650 -sha256 \
  -subj "/O=Tolvaro tests/CN=Tolvaro Throwaway Root" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
openssl x509 -in ca.pem -outform DER -out ca.der
openssl req -newkey rsa:2048 -nodes -keyout signer.key -out signer.csr \
  -subj "/O=Tolvaro tests/CN=Tolvaro Throwaway Signer" 2>/dev/null
printf '%s\n' "basicConstraints=CA:FALSE" "keyUsage=critical,digitalSignature" \
  "extendedKeyUsage=codeSigning" "subjectKeyIdentifier=hash" "authorityKeyIdentifier=keyid" >signer.ext
openssl x509 -req -in signer.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 3650 -sha256 \
  -extfile signer.ext -out signer.pem 2>/dev/null
openssl pkcs12 -export -inkey signer.key -in signer.pem -certfile ca.pem -out signer.p12 -passout file:password
# Only what the tests take stays: the keys themselves are in signer.p12.
rm -f ca.key ca.srl signer.key signer.csr signer.ext
