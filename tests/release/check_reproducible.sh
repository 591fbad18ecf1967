#!/usr/bin/env bash
# Builds the release from two copies of this tree at different paths and
# checks that the exe and the zip come out byte for byte the same, and that
# neither names the folder it was built in.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Both copies lack .git: they get the commit's date from here.
. "$root/scripts/source_date_epoch.sh"
unset TOLVARO_RELEASE_BUILD

# Different lengths and depths, so that a kept path would show.
first=$tmp/a/Tolvaro
second=$tmp/second-copy/of/tolvaro-src
for copy in "$first" "$second"; do
  mkdir -p "$copy"
  # The tree as it stands, uncommitted changes included, without builds.
  tar -C "$root" --exclude=./.git --exclude='./build*' --exclude=./dist -cf - . | tar -C "$copy" -xf -
  "$copy/scripts/release.sh" >"$copy.log" 2>&1 || { cat "$copy.log"; exit 1; }
done

status=0
# The exe, the zip and the sums: every file the release left.
for file in $(cd "$first/dist" && ls); do
  a=$(sha256sum <"$first/dist/$file" | cut -d' ' -f1)
  b=$(sha256sum <"$second/dist/$file" | cut -d' ' -f1)
  if [ "$a" = "$b" ]; then
    echo "same   $file  $a"
  else
    echo "DIFFER $file  $a  $b"
    cmp -l "$first/dist/$file" "$second/dist/$file" | head -20 || true
    status=1
  fi
done
for copy in "$first" "$second"; do
  if grep -q -a -F "$tmp" "$copy/dist/Tolvaro.exe"; then
    echo "Tolvaro.exe built in $copy names its build folder"
    status=1
  fi
  (cd "$copy/dist" && sha256sum --quiet -c SHA256SUMS) || status=1
done
[ "$status" -eq 0 ] && echo "The release is reproducible."
exit "$status"
