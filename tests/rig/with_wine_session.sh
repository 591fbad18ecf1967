#!/usr/bin/env bash
# with_wine_session.sh BUILD COMMAND...: runs COMMAND with the build's test
# prefix kept up (tolvaro_start_session), and each copy of it beside it
# (prefix-*, which prepare_prefix.sh makes), under Xvfb when there is no display.
#
# Should a session's server go midway, every test running in it would fail or
# hang for reasons that are not its own: a watch sees, within a second, the
# server's process or its socket go (or another socket in its place: a server
# started anew makes its own), says so loudly, and ends that prefix's programs
# at once, so that their tests fail now instead of at their time-outs. The script then exits with 75 when
# something failed, and records the prefix in the file TOLVARO_SESSION_LOSSES
# names, if any, so that the caller (run_wine_tests.sh) can tell.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/wine_env.sh"
build=$(realpath "$1")
shift
[ -n "${DISPLAY:-}" ] || tolvaro_reexec_in_xvfb 1280x1024 "$0" "$build" "$@"
# The tests by real input (keys, the pointer, the focus: RESOURCE_LOCK input)
# run on a screen of their own, one at a time, in copies of the prefix whose
# settings name it (TOLVARO_SCREEN=input): beside the others, which then
# cannot take the front or the pointer from them.
input_screen=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$input_screen" >/dev/null 2>&1 &
input_server=$!
trap 'kill $input_server 2>/dev/null || true' EXIT
for _ in $(seq 100); do [ -s "$input_screen" ] && break; sleep 0.1; done
input_display=$(head -n 1 "$input_screen")
rm -f "$input_screen"
[ -n "$input_display" ] || { echo "with_wine_session.sh: no screen for the tests by real input" >&2; exit 1; }
export TOLVARO_INPUT_DISPLAY=":$input_display"
# Every program in one user locale, en-US, unless its prefix keeps another:
# each program writes its locale's formats for its whole prefix as it starts.
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
main=${TOLVARO_WINE_PREFIX:-$build/wine/prefix}
prefixes=("$main")
if [ "$main" = "$build/wine/prefix" ]; then
  for copy in "$main"-*; do
    [ -f "$copy/.tolvaro-booted" ] && prefixes+=("$copy")
  done
fi

# in_each_prefix COMMAND...: COMMAND in the Wine settings of each prefix, side by side.
in_each_prefix() {
  local prefix started=()
  for prefix in "${prefixes[@]}"; do
    (tolvaro_wine_env "$prefix"; "$@") &
    started+=($!)
  done
  wait "${started[@]}"
}
trap 'in_each_prefix tolvaro_end_session; kill $input_server 2>/dev/null || true' EXIT
in_each_prefix tolvaro_start_session "$build"
# The server's socket: its inode and change time (inodes are reused at once);
# and the server's process, which can go with its socket left behind.
socket_id() { stat -c %i:%.9Z "$1" 2>/dev/null || echo gone; }
sockets=() started_as=() servers=()
for prefix in "${prefixes[@]}"; do
  sockets+=("$(tolvaro_wine_env "$prefix"; tolvaro_server_socket)")
  started_as+=("$(socket_id "${sockets[-1]}")")
  servers+=("$(tolvaro_processes_of "$prefix" '*/wineserver*' | head -n 1)")
done
tolvaro_wine_env "$main"
# lost I: whether the session of prefix I has gone, and if so what was seen.
lost() {
  local now
  now=$(socket_id "${sockets[$1]}")
  if [ "$now" != "${started_as[$1]}" ]; then
    echo "its server's socket ${sockets[$1]} was ${started_as[$1]}, is now $now"
  elif [ -n "${servers[$1]}" ] && ! kill -0 "${servers[$1]}" 2>/dev/null; then
    echo "its server (process ${servers[$1]}) has ended"
  else
    return 1
  fi
}

# end_programs_of PREFIX: every Wine process of that prefix, at once. A lost
# server's programs can no longer be asked to end (those that do not wait on
# it just run on), and their windows would stand in the way of the real pointer.
end_programs_of() {
  tolvaro_processes_of "$1" '*/wine' '*/wine64' '*/wine-preloader' '*/wine64-preloader' | xargs -r kill -9 2>/dev/null || true
}

losses=$(mktemp)
watch_sessions() {
  local i seen=() what
  while sleep 1; do
    for i in "${!prefixes[@]}"; do
      [ -z "${seen[i]:-}" ] || continue
      what=$(lost "$i") || continue
      seen[i]=1
      echo "${prefixes[i]}" >> "$losses"
      {
        echo "with_wine_session.sh: ================================================================"
        echo "with_wine_session.sh: THE WINE SESSION OF ${prefixes[i]} ENDED DURING THE RUN:"
        echo "with_wine_session.sh: $what; its servers now: $(tolvaro_processes_of "${prefixes[i]}" '*/wineserver*' | tr '\n' ' ')"
        echo "with_wine_session.sh: Its programs are ended now; the tests running in it fail."
        echo "with_wine_session.sh: ================================================================"
      } >&2
      end_programs_of "${prefixes[i]}"
    done
  done
}
watch_sessions &
watcher=$!

status=0
"$@" || status=$?
kill $watcher 2>/dev/null || true
wait $watcher 2>/dev/null || true
if [ -s "$losses" ]; then
  echo "with_wine_session.sh: the Wine session ended during the run in: $(tr '\n' ' ' < "$losses")" >&2
  [ -z "${TOLVARO_SESSION_LOSSES:-}" ] || cat "$losses" >> "$TOLVARO_SESSION_LOSSES"
  [ $status -eq 0 ] || status=75
fi
rm -f "$losses"
exit $status
