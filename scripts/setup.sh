#!/usr/bin/env bash
# Installs what the build and the tests need, skipping what is already there.
# Not root and without sudo, it names what is missing and stops.
set -euo pipefail
# git gives the build its date (the commit's); make runs CMake's build. The
# fonts are Wine's recommends, named since the tests measure text with them:
# without the Arial-metric ones (Liberation) labels measure wider. osslsigncode
# signs the release; the tests sign with a throwaway authority openssl makes
# and read the zip back with unzip.
packages=(git make cmake g++ python3 googletest g++-mingw-w64-i686-posix mingw-w64-i686-dev
          wine wine32:i386 wine64 fonts-liberation fonts-wine xvfb xauth x11-utils imagemagick icoutils locales zip tzdata
          osslsigncode openssl unzip)
# The tests start programs under these user locales; Wine takes the locale from
# LANG only when glibc has it generated, and quietly falls back to en-US otherwise.
locales=(en_US.UTF-8 en_GB.UTF-8 de_DE.UTF-8)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# locale -a spells them en_US.utf8.
have=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/-//g')
absent=()
for l in "${locales[@]}"; do
  norm=$(echo "$l" | tr '[:upper:]' '[:lower:]' | sed 's/-//g')
  grep -qx "$norm" <<<"$have" || absent+=("$l")
done
[ ${#missing[@]} -gt 0 ] || [ ${#absent[@]} -gt 0 ] || exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    {
      echo "setup.sh: not root and no sudo here, so it cannot install what Tolvaro's build and tests need."
      if [ ${#missing[@]} -gt 0 ]; then
        arch=""
        dpkg --print-foreign-architectures | grep -qx i386 || arch="dpkg --add-architecture i386 && "
        echo "Install these Debian packages as root:"
        echo "  ${arch}apt-get update && apt-get install ${missing[*]}"
      fi
      if [ ${#absent[@]} -gt 0 ]; then
        echo "Generate these locales as root (uncomment them in /etc/locale.gen, then run locale-gen):"
        echo "  ${absent[*]}"
      fi
      echo "Then run this command again."
    } >&2
    exit 1
  fi
  sudo=sudo
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  dpkg --print-foreign-architectures | grep -qx i386 || $sudo dpkg --add-architecture i386
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${missing[@]}"
fi

if [ ${#absent[@]} -gt 0 ]; then
  echo "Generating locales: ${absent[*]}"
  for l in "${absent[@]}"; do
    # Kept in locale.gen, so that a later locale-gen does not drop them again.
    if grep -q "^# *$l UTF-8" /etc/locale.gen; then
      $sudo sed -i "s/^# *$l UTF-8/$l UTF-8/" /etc/locale.gen
    elif ! grep -q "^$l UTF-8" /etc/locale.gen; then
      echo "$l UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
  done
  $sudo locale-gen
fi
