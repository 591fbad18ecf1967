#!/usr/bin/env bash
# Makes the tests' Wine prefix (booted once, then kept) and puts the rig in it:
# the fake tools over Wine's own, no proxycfg (absent as on current Windows),
# and the test service registered under names from the service lists. Beside
# it: copies at other display scales, and a 64-bit prefix with the same rig.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/wine_env.sh"
build=$(realpath "$1")
prefix=${TOLVARO_WINE_PREFIX:-$build/wine/prefix}

# place_fake NAME FOLDER: the fake tool as FOLDER/NAME.exe, stamped with the
# folder's name (eight letters: system32, syswow64), which it records at each start.
place_fake() {
  local stamp
  stamp=$(printf '%-8.8s' "$(basename "$2" | tr '[:upper:]' '[:lower:]')")
  perl -0777 -pe "s/TOLVARO-FAKE-FOLDER:--------/TOLVARO-FAKE-FOLDER:$stamp/" \
    "$build/tests/rig/fake_tool.exe" > "$2/$1.exe"
}

# set_up_rig SYSTEM_FOLDER...: the rig in $WINEPREFIX, the fake tools in each
# system folder given.
set_up_rig() {
  # A test that writes on the desktop stays inside the prefix.
  tolvaro_own_profile_folders

  local rigdir=$WINEPREFIX/drive_c/tolvaro-rig folder tool
  # The tests' work folders of earlier runs (a failed test keeps its own) go.
  rm -rf "$rigdir/work"
  mkdir -p "$rigdir/logs" "$rigdir/work"
  for folder in "$@"; do
    for tool in netsh ipconfig nbtstat bitsadmin netcfg notepad; do
      place_fake "$tool" "$WINEPREFIX/drive_c/windows/$folder"
    done
    rm -f "$WINEPREFIX/drive_c/windows/$folder/proxycfg.exe"
  done
  # The Windows folder's Explorer too: outside system32 Wine loads the file that
  # is there, while its desktop stays the built-in system32\explorer.exe.
  cp "$build/tests/rig/fake_tool.exe" "$WINEPREFIX/drive_c/windows/explorer.exe"
  cp "$build/tests/rig/fake_tool.exe" "$rigdir/fake_tool.exe"
  cp "$build/tests/rig/test_service.exe" "$rigdir/test_service.exe"
  # Web pages open in the fake browser, which records the address.
  cp "$build/tests/rig/fake_browser.exe" "$rigdir/browser.exe"
  for scheme in http https; do
    wine reg add "HKCR\\$scheme\\shell\\open\\command" /ve /d '"C:\tolvaro-rig\browser.exe" "%1"' /f >/dev/null 2>&1
  done
  : > "$rigdir/services.log"
  for name in Netman TapiSrv; do
    wine sc query "$name" >/dev/null 2>&1 ||
      wine sc create "$name" binpath= 'C:\tolvaro-rig\test_service.exe' >/dev/null 2>&1
  done
  wineserver -w
}

tolvaro_wine_env "$prefix"
tolvaro_boot_prefix
set_up_rig system32

# Copies of the booted prefix (a copy takes about a second), for the tests that
# change what the others share or need a session of another kind. Each runs its
# own session (with_wine_session.sh starts one for every prefix-* beside it).
copy_prefix() {
  rm -rf "$prefix-$1"
  cp -a "$prefix" "$prefix-$1"
  # Debian's Wine keeps the name of the folder of the prefix's server in its
  # file "wineserver": without it, the copy's server makes a folder of its own
  # instead of sharing the one of the prefix it was copied from.
  rm -f "$prefix-$1/wineserver"
}
# At other display scales (Wine reads the scale from LogPixels as the prefix's
# session starts).
for dpi in 144 192; do
  copy_prefix "$dpi"
  (export WINEPREFIX="$prefix-$dpi"
   wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
   wineserver -w) &
done
# One whose registration of the shell's taskbar list the taskbar tests replace;
# one whose services (Wine's own PlugPlay among them) the services programmes
# stop and start; one where the log-off test puts a fake wineboot.exe in the
# system folder; one where DLLs are loaded native first; one for the tests by
# real input, on a screen of their own (with_wine_session.sh); one for the
# clipboard tests, on another screen of their own; one whose trusted roots
# get the signature tests' throwaway authority; one whose system colours
# the high-contrast test sets; and one for each
# other user locale the tests start programs in (a session keeps the locale
# its first programs started with, and each program writes its locale's
# formats for the whole prefix as it starts). What each copy's programs get
# (PREFIX.env beside it) is written by CMake, with the tests.
for name in taskbar services logoff dlls de_DE en_GB input clipboard signing contrast; do copy_prefix "$name"; done
wait

# 64-bit Windows, for the tests of what a 32-bit program meets there: the
# native system folder (system32, which the program reaches as Sysnative) and
# the 32-bit one (syswow64, where system32 leads a 32-bit program) both hold
# the fakes, each stamped with its folder.
(TOLVARO_WINE_ARCH=win64 tolvaro_wine_env "$prefix-win64"
 tolvaro_boot_prefix
 set_up_rig system32 syswow64)
