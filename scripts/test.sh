#!/usr/bin/env bash
# Sets up what is missing, checks that includes only point down the layers
# and that only the door writes files and starts processes,
# builds, and runs every test: the portable logic
# natively (plain and with ASan/UBSan), the release built twice to the same
# bytes, then the Windows build under Wine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
echo "== include layers"
"$root/scripts/check_layers.sh"
echo "== raw file and process calls outside the door"
"$root/scripts/check_door.sh"
"$root/scripts/build.sh" all
jobs=$(nproc)

echo "== native tests"
ctest --test-dir "$root/build/native" -j "$jobs" --output-on-failure
echo "== native tests with sanitizers"
ctest --test-dir "$root/build/native-san" -j "$jobs" --output-on-failure

echo "== reproducible release"
"$root/tests/release/check_reproducible.sh"

echo "== Windows tests under Wine"
"$root/tests/rig/prepare_prefix.sh" "$root/build/win"
exec "$root/tests/rig/run_wine_tests.sh" "$root/build/win" "$jobs"
