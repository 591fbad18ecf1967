#!/usr/bin/env bash
# Makes the tests' Wine prefix (booted once, then kept) and puts the rig in it:
# the fake tools over Wine's own, no proxycfg (absent as on current Windows),
# and the test service registered under names from the service lists.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/wine_env.sh"
build=$(realpath "$1")
prefix=${TOLVARO_WINE_PREFIX:-$build/wine/prefix}
tolvaro_wine_env "$prefix"
tolvaro_boot_prefix

# The profile's folders as real folders of the prefix: Wine links Desktop, Documents
# and the like to the home folder, and a test that writes on the desktop stays inside.
for link in "$prefix"/drive_c/users/*/*; do
  if [ -L "$link" ]; then rm "$link"; mkdir "$link"; fi
done

sys32=$prefix/drive_c/windows/system32
rigdir=$prefix/drive_c/tolvaro-rig
mkdir -p "$rigdir/logs" "$rigdir/work"
for tool in netsh ipconfig nbtstat bitsadmin netcfg notepad; do
  cp "$build/tests/rig/fake_tool.exe" "$sys32/$tool.exe"
done
rm -f "$sys32/proxycfg.exe"
# Explorer too, for the tests that select it (explorer.exe=n) once the session's
# own desktop, Wine's explorer, is up.
cp "$build/tests/rig/fake_tool.exe" "$prefix/drive_c/windows/explorer.exe"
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

# Copies of the prefix at other display scales, for the tests that take one
# (Wine reads the scale from LogPixels at the start of the prefix's session).
wineserver -w
for dpi in 144 192; do
  rm -rf "$prefix-$dpi"
  cp -a "$prefix" "$prefix-$dpi"
  (export WINEPREFIX="$prefix-$dpi"
   wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
   wineserver -w)
done
# A copy whose registration of the shell's taskbar list the taskbar tests replace.
rm -rf "$prefix-taskbar"
cp -a "$prefix" "$prefix-taskbar"
