#!/usr/bin/env bash
# Runs a command on a private display of several monitors, laid out as
# LAYOUT gives them (monitors.sh: one WxH+X+Y each, the primary first at
# +0+0), and takes the display down afterwards with the Wine server that
# used it.
#   usage: with-monitors.sh LAYOUT... -- COMMAND [ARGS...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

layout=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do layout+=("$1"); shift; done
shift

source "$here/monitors.sh"
if ! monitors_start "${layout[@]}"; then
  echo "The display of monitors ${layout[*]} did not come up." >&2
  kill "$monitors_pid" 2>/dev/null
  exit 1
fi
export DISPLAY=$monitors_display

"$@"
rc=$?

source "$here/wine-env.sh"
wineserver -k >/dev/null 2>&1
kill "$monitors_pid" 2>/dev/null
wait "$monitors_pid" 2>/dev/null
exit $rc
