#!/usr/bin/env bash
# Installs what the build and the tests need, skipping what is already there.
set -euo pipefail
packages=(cmake g++ python3 googletest g++-mingw-w64-i686-posix mingw-w64-i686-dev
          wine wine32:i386 wine64 xvfb xauth x11-utils imagemagick icoutils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
