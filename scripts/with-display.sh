#!/usr/bin/env bash
# Runs a command with an X display: the one in DISPLAY, or a private Xvfb
# (KESTRUNE_SCREEN, 1024x768 unless set, at 24 bits) when DISPLAY is empty
# or KESTRUNE_PRIVATE_DISPLAY=1. With --monitors, always a private display
# of several monitors laid out as LAYOUT gives them (monitors.sh: one
# WxH+X+Y each, the primary first at +0+0).
# A private display's X server writes its log to KESTRUNE_X_LOG, when set,
# and the command finds it named in KESTRUNE_X_SERVER. The display is torn
# down afterwards, with the Wine server that used it.
#   usage: with-display.sh [--monitors "LAYOUT"] COMMAND [ARGS...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

layout=''
if [ "${1:-}" = --monitors ]; then
  layout=$2
  shift 2
elif [ -n "${DISPLAY:-}" ] && [ "${KESTRUNE_PRIVATE_DISPLAY:-0}" != 1 ]; then
  exec "$@"
fi

if [ -n "$layout" ]; then
  source "$here/monitors.sh"
  read -ra monitors <<<"$layout"
  if ! monitors_start "${KESTRUNE_X_LOG:-}" "${monitors[@]}"; then
    echo "The display of monitors $layout did not come up." >&2
    kill "$monitors_pid" 2>/dev/null
    exit 1
  fi
  display=$monitors_display server=$monitors_pid kind='Xorg with the dummy driver'
else
  source "$here/xvfb.sh"
  xvfb_start "${KESTRUNE_SCREEN:-1024x768}" "${KESTRUNE_X_LOG:-}"
  display=$xvfb_display server=$xvfb_pid kind=Xvfb
fi
# The X server, as the evidence names it, and its process, for what
# measures its cost (bench/run_cost).
export DISPLAY=$display KESTRUNE_X_SERVER="$kind, process $server" KESTRUNE_X_SERVER_PID=$server
unset KESTRUNE_PRIVATE_DISPLAY

"$@"
rc=$?

# The Wine server keeps windows of this display alive; end it before the display.
source "$here/wine-env.sh"
wineserver -k >/dev/null 2>&1
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
exit $rc
