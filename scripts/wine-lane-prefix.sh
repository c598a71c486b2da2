#!/usr/bin/env bash
# Brings each lane's Wine prefix up to date: a copy of the project's prefix,
# made afresh when the lane has none or one of an earlier set-up. The
# project's prefix must be ready (wine-prefix.sh) and no Wine server of the
# lanes running.
#   usage: wine-lane-prefix.sh LANE...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"
setup=$(cat "$WINEPREFIX/.kestrune-ready")

copies=()
for lane in "$@"; do
  if [ "$(cat "$lane/.kestrune-ready" 2>/dev/null)" != "$setup" ]; then
    rm -rf "$lane" "$lane.new"
    mkdir -p "$(dirname "$lane")"
    { cp -a --reflink=auto "$WINEPREFIX" "$lane.new" && mv "$lane.new" "$lane"; } &
    copies+=($!)
  fi
done
for copy in "${copies[@]}"; do wait "$copy"; done
