#!/usr/bin/env bash
# Runs a command while the given lanes are kept up: each lane gets a private
# Xvfb display (1024x768) and a Wine server of its prefix that stays up
# between the tests that take the lane, so that a test pays for neither. The
# Wine server of the display the command runs on comes up meanwhile.
# LANE.display names the display and its Xvfb for wine-lane.sh; the lanes
# go down with the command. The lanes' prefixes must be up to date
# (wine-lane-prefix.sh).
#   usage: keep-lanes.sh LANE... -- COMMAND [ARGS...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

lanes=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do lanes+=("$1"); shift; done
shift

source "$here/xvfb.sh"

up() {
  local lane=$1
  xvfb_start 1024x768
  KESTRUNE_WINEPREFIX=$lane DISPLAY=$xvfb_display "$here/wine-warmup.sh" &&
    echo "$xvfb_display $xvfb_pid" >"$lane.display"
}

down() {
  local lane=$1 display xvfb
  read -r display xvfb <"$lane.display" 2>/dev/null || return 0
  rm -f "$lane.display"
  (KESTRUNE_WINEPREFIX=$lane && source "$here/wine-env.sh" && wineserver -k) >/dev/null 2>&1
  kill "$xvfb" 2>/dev/null
}

"$here/wine-warmup.sh" &
for lane in "${lanes[@]}"; do up "$lane" & done
wait
"$@"
rc=$?
for lane in "${lanes[@]}"; do down "$lane"; done
exit $rc
