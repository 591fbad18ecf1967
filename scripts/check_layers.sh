#!/usr/bin/env bash
# check_layers.sh [SRC]: fails when a file of src/ includes one from a layer
# above its own. The layers, each above those it may include:
#   shell -> main_window -> dialogs -> controls -> ui -> platform
#   engine -> platform
# The main window stands above the dialogs because it opens them (its banner
# says what was pressed); the dialogs open no window of the main window's.
# The shell starts any of them and may include every layer.
set -euo pipefail
src=${1:-$(cd "$(dirname "$0")/../src" && pwd)}

# What each layer may include besides itself.
declare -A allowed=(
  [shell]="main_window dialogs controls ui engine platform"
  [main_window]="dialogs controls ui engine platform"
  [dialogs]="controls ui platform"
  [controls]="ui platform"
  [ui]="platform"
  [engine]="platform"
  [platform]=""
)

status=0
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  target=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^/"]*\)\/.*/\1/p' <<<"${rest#*:}")
  layer=${file#"$src"/}
  layer=${layer%%/*}
  [ -n "$target" ] && [ "$target" != "$layer" ] || continue
  if [ -z "${allowed[$layer]+set}" ]; then
    echo "$file: the folder $layer is in no layer: add it to $0" >&2
    status=1
  elif ! grep -qw -- "$target" <<<"${allowed[$layer]}"; then
    echo "$file:$line: $layer includes $target, a layer above it or beside it" >&2
    status=1
  fi
done < <(grep -rn --include='*.h' --include='*.cpp' --include='*.in' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src")
[ "$status" -eq 0 ] && echo "layers: every include points down"
exit "$status"
