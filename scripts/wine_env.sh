# Sourced by every script that runs Wine (scripts/, tests/rig/, tests/*/,
# bench/ through them, and the build's wine-run.sh): the project's Wine
# settings, the prefix's boot and the session's start, written once. POSIX sh.

# tolvaro_wine_env PREFIX [OVERRIDES]: Wine in that prefix (never ~/.wine),
# 32-bit (a prefix made 64-bit, whose system.reg says so, stays 64-bit; a new
# one is 64-bit with TOLVARO_WINE_ARCH=win64), quiet unless WINEDEBUG says
# otherwise (on Wine 8 WINEDEBUG=warn+seh shows the program's debug output,
# +debugstr nothing); no .NET or HTML engine downloads, no menu entries on
# the host from shortcuts, then OVERRIDES (the rig's fakes).
tolvaro_wine_env() {
  tolvaro_arch=${TOLVARO_WINE_ARCH:-win32}
  if grep -qs '^#arch=win64' "$1/system.reg"; then tolvaro_arch=win64; fi
  export WINEPREFIX="$1" WINEARCH="$tolvaro_arch" WINEDEBUG="${WINEDEBUG:--all}"
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${2:+;$2}"
}

# tolvaro_boot_prefix: makes $WINEPREFIX once and keeps it from then on.
tolvaro_boot_prefix() {
  if [ ! -f "$WINEPREFIX/.tolvaro-booted" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    mkdir -p "$(dirname "$WINEPREFIX")"
    wineboot -i >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.tolvaro-booted"
  fi
  # Wine draws the caption buttons with Marlett, which it finds only among the prefix's fonts.
  cp -n /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
}

# tolvaro_own_profile_folders: the profile's folders of $WINEPREFIX (Desktop,
# Documents and the like, which Wine links to the home folder) become real
# folders of the prefix, so that what a program writes there stays inside it.
tolvaro_own_profile_folders() {
  for tolvaro_link in "$WINEPREFIX"/drive_c/users/*/*; do
    if [ -L "$tolvaro_link" ]; then rm "$tolvaro_link"; mkdir "$tolvaro_link"; fi
  done
}

# tolvaro_reexec_in_xvfb SIZE COMMAND...: runs COMMAND (the calling script
# again) on an Xvfb screen of SIZE ("1280x1024") in its place, unless this
# already is that run.
tolvaro_reexec_in_xvfb() {
  [ -z "${TOLVARO_IN_XVFB:-}" ] || return 0
  tolvaro_size=$1
  shift
  export TOLVARO_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 ${tolvaro_size}x24" "$@"
}

# tolvaro_server_socket: where the socket of $WINEPREFIX's wineserver is while
# it runs: server-DEV-INODE of the prefix, in /run/user/UID/wine where that
# folder exists or in the folder the prefix's "wineserver" file names
# (Debian's Wine), else in /tmp/.wine-UID (Wine's own).
tolvaro_server_socket() {
  tolvaro_uid=$(id -u)
  tolvaro_root=/tmp/.wine-$tolvaro_uid
  if [ -d "/run/user/$tolvaro_uid" ]; then
    tolvaro_root=/run/user/$tolvaro_uid/wine
  elif [ -f "$WINEPREFIX/wineserver" ]; then
    tolvaro_root=${TMPDIR:-/tmp}/$(cat "$WINEPREFIX/wineserver")
  fi
  printf '%s/server-%s-%x/socket\n' "$tolvaro_root" "$(stat -L -c %D "$WINEPREFIX")" "$(stat -L -c %i "$WINEPREFIX")"
}

# tolvaro_processes_of PREFIX PATTERN...: the ids of the processes of that
# prefix (WINEPREFIX in their environment) whose program's path matches one of
# the PATTERNs ("*/wineserver*"). A process whose first thread has ended (a
# zombie, whose exe and environ no longer read) is known by its other threads.
tolvaro_processes_of() {
  tolvaro_of=$1
  shift
  for tolvaro_process in /proc/[0-9]*; do
    tolvaro_seen=
    for tolvaro_task in "$tolvaro_process" "$tolvaro_process"/task/*; do
      if tolvaro_exe=$(readlink "$tolvaro_task/exe" 2>/dev/null); then tolvaro_seen=$tolvaro_task; break; fi
    done
    [ -n "$tolvaro_seen" ] || continue
    for tolvaro_pattern in "$@"; do
      # shellcheck disable=SC2254
      case $tolvaro_exe in $tolvaro_pattern) ;; *) continue ;; esac
      if { tr '\0' '\n' < "$tolvaro_seen/environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$tolvaro_of"; then
        echo "${tolvaro_process#/proc/}"
      fi
      break
    done
  done
}

# tolvaro_start_session BUILD [RECORD]: keeps $WINEPREFIX up until tolvaro_end_session:
# a persistent wineserver of this prefix only (other prefixes on the machine
# are left alone) and one windowed process, so that each Wine start is quick.
# Its programs start through wine-run.sh, so that a copy's whole session has
# that copy's settings (its user locale: a session's first programs set the
# locale its later ones get). With RECORD, the server is watched to its end:
# RECORD.status gets its exit status (128+N: ended by signal N) and
# RECORD.stderr what it wrote there.
tolvaro_start_session() {
  wineserver -k 2>/dev/null || true
  if [ -n "${2:-}" ]; then
    rm -f "$2.status" "$2.stderr" "$(tolvaro_server_socket)"  # a killed server's stays
    (tolvaro_status=0
     wineserver -f -p 2>"$2.stderr" || tolvaro_status=$?
     echo $tolvaro_status >"$2.status") </dev/null >/dev/null 2>&1 &
    # In the foreground the server gives no word that it is up: a program
    # started before its socket is there would start a server of its own.
    for tolvaro_wait in $(seq 200); do
      [ ! -S "$(tolvaro_server_socket)" ] || break
      [ ! -s "$2.status" ] || break
      sleep 0.05
    done
  else
    wineserver -p
  fi
  (export TOLVARO_WINE_PREFIX="$WINEPREFIX" TOLVARO_SESSION_START=1
   "$1/wine-run.sh" "$1/tests/rig/rig_keepalive.exe" </dev/null >/dev/null 2>&1 &
   echo $! > "$WINEPREFIX/.tolvaro-keepalive"
   # Wait for the session's background processes to be up: started by a later
   # program instead, they would hold its output pipe open and stall ctest.
   "$1/wine-run.sh" cmd /c exit >/dev/null 2>&1 </dev/null || true)
}

# tolvaro_end_session: ends the session tolvaro_start_session kept up.
tolvaro_end_session() {
  if [ -f "$WINEPREFIX/.tolvaro-keepalive" ]; then
    kill "$(cat "$WINEPREFIX/.tolvaro-keepalive")" 2>/dev/null || true
    rm -f "$WINEPREFIX/.tolvaro-keepalive"
  fi
  wineserver -k 2>/dev/null || true
}
