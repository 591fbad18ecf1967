#!/usr/bin/env bash
# release_size.sh: builds the release (scripts/release.sh) and prints the size
# of the Tolvaro.exe that is shipped, against its target.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/release.sh" >/dev/null
bytes=$(stat -c %s "$root/dist/Tolvaro.exe")
echo "== release"
awk -v b="$bytes" 'BEGIN { printf "dist/Tolvaro.exe (size-optimised, stripped): %d bytes = %.2f MB (target <= 1.5 MB)\n", b, b / 1048576 }'
