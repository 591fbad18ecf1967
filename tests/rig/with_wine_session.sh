#!/usr/bin/env bash
# with_wine_session.sh BUILD COMMAND...: runs COMMAND with the build's test
# prefix kept up (tolvaro_start_session), and each copy of it beside it
# (prefix-*, which prepare_prefix.sh makes), under Xvfb when there is no display.
#
# Should a session's server go midway, every test running in it would fail or
# hang for reasons that are not its own, or pass without having run: a program
# whose server went exits with 0. A watch sees, within a second, the server's
# process or its socket go (or another socket in its place: a server started
# anew makes its own), says so loudly with how the server ended (its exit
# status or signal and its last words on stderr, kept beside the prefix in
# PREFIX.server.status and .stderr), and ends that prefix's programs at once,
# so that their tests fail now instead of at their time-outs. A lost session
# fails the run: the script then exits with 75, whatever COMMAND said.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/wine_env.sh"
build=$(realpath "$1")
shift
[ -n "${DISPLAY:-}" ] || tolvaro_reexec_in_xvfb 1280x1024 "$0" "$build" "$@"
# Screens of their own, each in the variable TOLVARO_<NAME>_DISPLAY, for the
# copies of the prefix whose settings name it (TOLVARO_SCREEN=input): the tests
# by real input (keys, the pointer, the focus: RESOURCE_LOCK input), one at a
# time, beside the others, which then cannot take the front or the pointer
# from them; and the clipboard tests, since Wine keeps each prefix's clipboard
# in step with its screen's, and every other prefix's desktop on that screen
# would read what they copy, holding their clipboard open meanwhile.
screens=()
trap 'kill "${screens[@]}" 2>/dev/null || true' EXIT
start_screen() {
  local number display
  number=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
  screens+=($!)
  for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.1; done
  display=$(head -n 1 "$number")
  rm -f "$number"
  [ -n "$display" ] || { echo "with_wine_session.sh: no screen for the $1 tests" >&2; exit 1; }
  export "TOLVARO_${1^^}_DISPLAY=:$display"
}
start_screen input
start_screen clipboard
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
trap 'in_each_prefix tolvaro_end_session; kill "${screens[@]}" 2>/dev/null || true' EXIT
start_watched_session() { tolvaro_start_session "$build" "$WINEPREFIX.server"; }
in_each_prefix start_watched_session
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

# server_end I: how the server of prefix I ended, from its record: the record
# is written as the server ends, which the watch may have seen a moment before.
server_end() {
  local record=${prefixes[$1]}.server status how words
  for _ in $(seq 50); do [ ! -s "$record.status" ] || break; sleep 0.1; done
  if [ ! -s "$record.status" ]; then
    how="its server has not ended"
  else
    status=$(cat "$record.status")
    if [ "$status" -gt 128 ]; then
      how="its server was ended by signal $((status - 128)) (SIG$(kill -l $((status - 128)) 2>/dev/null || echo '?'))"
    else
      how="its server exited with status $status"
    fi
  fi
  words=$(tail -n 3 "$record.stderr" 2>/dev/null | tr '\n' ' ')
  echo "$how; its last words on stderr: ${words:-none}"
}

# end_programs_of PREFIX [PATTERN...]: every Wine process of that prefix (and
# those of the PATTERNs), at once. A lost
# server's programs can no longer be asked to end (those that do not wait on
# it just run on, and those whose first thread waited on it leave their other
# threads blocked for ever), and their windows would stand in the way of the
# real pointer.
end_programs_of() {
  tolvaro_processes_of "$1" '*/wine' '*/wine64' '*/wine-preloader' '*/wine64-preloader' "${@:2}" |
    xargs -r kill -9 2>/dev/null || true
}

losses=$(mktemp) done_file=$(mktemp -u)
watch_sessions() {
  local i seen=() what cause
  while sleep 1 && [ ! -e "$done_file" ]; do
    for i in "${!prefixes[@]}"; do
      # A lost prefix's programs started since, and the server the first of
      # them started anew, go too: their tests fail at once, none waits.
      if [ -n "${seen[i]:-}" ]; then
        end_programs_of "${prefixes[i]}" '*/wineserver*'
        continue
      fi
      what=$(lost "$i") || continue
      seen[i]=1
      echo "$i $what" >> "$losses"
      end_programs_of "${prefixes[i]}"
      cause=$(server_end "$i")
      {
        echo "with_wine_session.sh: ================================================================"
        echo "with_wine_session.sh: THE WINE SESSION OF ${prefixes[i]} ENDED DURING THE RUN:"
        echo "with_wine_session.sh: $what; its servers now: $(tolvaro_processes_of "${prefixes[i]}" '*/wineserver*' | tr '\n' ' ')"
        echo "with_wine_session.sh: $cause"
        echo "with_wine_session.sh: Its programs are ended; the tests running in it fail, and so does the run."
        echo "with_wine_session.sh: ================================================================"
      } >&2
    done
  done
}
watch_sessions &
watcher=$!

status=0
"$@" || status=$?
# The watch ends after the round it is in, whose words would be cut short.
touch "$done_file"
wait $watcher 2>/dev/null || true
rm -f "$done_file"
if [ -s "$losses" ]; then
  echo "with_wine_session.sh: THE RUN FAILS: the Wine session ended during it in" >&2
  while read -r i what; do
    echo "with_wine_session.sh:   ${prefixes[i]}: $what; $(server_end "$i")" >&2
  done < "$losses"
  status=75
fi
rm -f "$losses"
exit $status
