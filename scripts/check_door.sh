#!/usr/bin/env bash
# check_door.sh [SRC]: fails when a file of src/ other than the door's makes,
# removes, renames or saves a file, or starts a process or a page, by a raw
# call. The door (src/platform/win32/door.cpp) opens without following links,
# checks and holds what it writes, and starts what it starts for the user
# through the desktop's shell (user_shell.cpp), whose shell calls are loaded
# by path in system_library.*. The start-up marks of the bench's marks build,
# which the release holds nothing of, write their own file.
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/../src" && pwd)}

allowed=(
  platform/win32/door.cpp
  platform/win32/user_shell.cpp
  platform/win32/system_library.cpp
  platform/win32/system_library.h
  platform/win32/startup_marks.h
)
calls='CreateFile[AW2]?|OpenFile|ReOpenFile|DeleteFile[AW]?|MoveFile(Ex|WithProgress|Transacted)?[AW]?|ReplaceFile[AW]?'
calls+='|CopyFile(Ex|2)?[AW]?|CreateDirectory(Ex)?[AW]?|RemoveDirectory[AW]?|CreateHardLink[AW]?|CreateSymbolicLink[AW]?'
calls+='|SetFileInformationByHandle|SHFileOperation[AW]?|SHCreateDirectory(Ex)?[AW]?|IPersistFile|_wfopen|_wopen|fopen'
calls+='|ofstream|fstream|ShellExecute(Ex)?[AW]?|CreateProcess(AsUser|WithToken|WithLogon)?[AW]?|WinExec|_wsystem|system'
calls+='|_wspawn[a-z]*|_wexec[a-z]*|Save'

status=0
while IFS= read -r hit; do
  file=${hit%%:*}
  relative=${file#"$src"/}
  skip=0
  for ok in "${allowed[@]}"; do [ "$relative" = "$ok" ] && skip=1; done
  [ "$skip" -eq 0 ] || continue
  echo "$hit: a raw file or process call outside the door (platform/win32/door.h)" >&2
  status=1
done < <(grep -rnE --include='*.h' --include='*.cpp' --include='*.in' "(\b|::|->)($calls)\s*\(|\b(IPersistFile|ofstream|fstream)\b" "$src" |
         grep -vE ':[0-9]+:\s*//' || true)
[ "$status" -eq 0 ] && echo "door: every file written and process started goes through it"
exit "$status"
