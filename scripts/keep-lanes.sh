#!/usr/bin/env bash
# Runs a command while the given lanes are kept up: each lane gets a private
# Xvfb display (1024x768) and a Wine server of its prefix that stays up
# between the tests that take the lane, so that a test pays for neither.
# The command starts at once, while the lanes come up: LANE.coming marks a
# lane on its way (with this script's process number), and LANE.display then
# names its display and the Xvfb serving it, for wine-lane.sh; the Xvfb
# writes its log to LANE.xlog. The lanes go
# down with the command. Their prefixes must be up to date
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
  xvfb_start 1024x768 "$lane.xlog"
  if KESTRUNE_WINEPREFIX=$lane DISPLAY=$xvfb_display "$here/wine-warmup.sh"; then
    echo "$xvfb_display $xvfb_pid" >"$lane.display"
  else
    echo "Lane $lane did not come up: its tests bring up a display of their own."
    kill "$xvfb_pid" 2>/dev/null
  fi
  rm -f "$lane.coming"
}

down() {
  local lane=$1 display xvfb
  [ -f "$lane.display" ] || return 0
  read -r display xvfb <"$lane.display"
  rm -f "$lane.display"
  (KESTRUNE_WINEPREFIX=$lane && source "$here/wine-env.sh" && wineserver -k) >/dev/null 2>&1
  kill "$xvfb" 2>/dev/null
}

for lane in "${lanes[@]}"; do echo $$ >"$lane.coming"; done
coming=()
for lane in "${lanes[@]}"; do
  up "$lane" &
  coming+=($!)
done
"$@"
rc=$?
for job in "${coming[@]}"; do wait "$job"; done
for lane in "${lanes[@]}"; do down "$lane" & done
wait
exit $rc
