#!/usr/bin/env bash
# run_sh_prefix_test.sh EXE FOLDER: scripts/run.sh /linkdesk, run with HOME an
# empty folder and a new run prefix of its own (both under FOLDER), leaves
# HOME empty and the shortcut on the prefix's desktop: a new prefix's Desktop
# is a link to the home folder until run.sh makes it a folder of the prefix.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
exe=$(realpath "$1")
dir=$(realpath -m "$2")
rm -rf "$dir"
mkdir -p "$dir/home"
# It writes a shortcut and opens no window: no need of the session's screen.
unset DISPLAY
status=0
out=$(HOME=$dir/home TOLVARO_RUN_EXE=$exe TOLVARO_RUN_PREFIX=$dir/prefix "$root/scripts/run.sh" /linkdesk 2>&1) || status=$?
echo "$out"
fail=0
if [ $status -ne 0 ]; then echo "FAIL: run.sh /linkdesk exited with $status"; fail=1; fi
grep -qxF "Tolvaro /linkdesk ended with exit code 0 (0: the shortcut was written)" <<<"$out" ||
  { echo "FAIL: run.sh did not print the exit code 0"; fail=1; }
left=$(find "$dir/home" -mindepth 1)
if [ -n "$left" ]; then echo "FAIL: written in HOME:"; echo "$left"; fail=1; fi
desktop=$(find "$dir/prefix/drive_c/users" -mindepth 2 -maxdepth 2 -name Desktop ! -path '*/Public/*')
if [ ! -d "$desktop" ] || [ -L "$desktop" ] || [ ! -f "$desktop/Tolvaro.lnk" ]; then
  echo "FAIL: no Tolvaro.lnk in the prefix's own Desktop folder ($desktop)"; fail=1
fi
# The prefix is large; kept only to look into a failure.
[ $fail -ne 0 ] || rm -rf "$dir"
exit $fail
