#!/usr/bin/env bash
# run_requests.sh [BUILD]: how many requests each start-up makes to Wine's
# server before its window is made, against the same-manifest yardstick.
# Under Wine the round trips to the server are most of what a window's
# start costs over the yardstick's, and unlike the time their number does not
# depend on how busy the machine is: two runs differ by a few requests at most. Builds
# BUILD-marks (as run_startup.sh --marks does; BUILD defaults to build/bench),
# starts each program alone under a server of its own that traces requests
# (WINEDEBUG=+server), with the marks as atom look-ups (TOLVARO_MARKS_AS_ATOMS),
# and counts the requests of the program's first thread from its start to its
# mark "window created", the marks' own look-ups left out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/bench_build.sh"
. "$root/scripts/wine_env.sh"
build=${1:-$root/build/bench}
[ -n "${DISPLAY:-}" ] || tolvaro_reexec_in_xvfb 1280x1024 "$0" "$@"
tolvaro_bench_machine
tolvaro_bench_build "$build-marks" -DTOLVARO_STARTUP_MARKS=ON
build=$(realpath "$build-marks")
"$root/tests/rig/prepare_prefix.sh" "$build" >/dev/null
tolvaro_wine_env "$build/wine/prefix" "netsh.exe,ipconfig.exe,notepad.exe=n"
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT

# requests EXE ARGUMENT: the count, or "?" when the trace holds no such mark.
requests() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  # The program's start starts the server, whose trace goes where the program's output goes.
  (
    cd "$(dirname "$1")"
    TOLVARO_MARKS_AS_ATOMS=1 WINEDEBUG=+server wine "./$(basename "$1")" ${2:+"$2"} >"$trace" 2>&1 &
    sleep 6
    wine taskkill /f /im "$(basename "$1")" >/dev/null 2>&1 || true
    wait
  ) || true
  wineserver -k 2>/dev/null || true
  awk '
    match($0, /^[0-9a-f]+: [a-z_]+\( /) {
      split($0, part, ": "); thread = part[1]; request = part[2]; sub(/\(.*/, "", request)
      if (first == "" && request == "init_first_thread") first = thread
      if (thread != first) next
      if (request == "find_atom") { if ($0 ~ /name=L"window created"/) { print count; found = 1; exit } next }
      count++
    }
    END { if (!found) print "?" }' "$trace"
}

echo "== server requests from the start to the window made (runs differ by a few at most)"
yardstick=$(requests "$build/bench/startup_manifest.exe" "")
echo "  same-manifest minimal window   $yardstick"
for subject in "main window|" "\"/about\"|/about" "\"/matz\"|/matz"; do
  name=${subject%|*}
  count=$(requests "$build/src/Tolvaro.exe" "${subject#*|}")
  ratio=$(awk -v a="$count" -v b="$yardstick" 'BEGIN { if (a + 0 > 0 && b + 0 > 0) printf "%.3f", a / b; else print "?" }')
  printf '  %-30s %s  (%s x the yardstick)\n' "$name" "$count" "$ratio"
done
