#!/usr/bin/env bash
# Runs a command with an X display: the one in DISPLAY, or a private Xvfb
# (KESTRUNE_SCREEN, 1024x768 unless set, at 24 bits) when DISPLAY is empty
# or KESTRUNE_PRIVATE_DISPLAY=1.
# A private display is torn down afterwards, with the Wine server that used it.
#   usage: with-display.sh COMMAND [ARGS...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -n "${DISPLAY:-}" ] && [ "${KESTRUNE_PRIVATE_DISPLAY:-0}" != 1 ]; then
  exec "$@"
fi

source "$here/xvfb.sh"
xvfb_start "${KESTRUNE_SCREEN:-1024x768}"
export DISPLAY=$xvfb_display
unset KESTRUNE_PRIVATE_DISPLAY

"$@"
rc=$?

# The Wine server keeps windows of this display alive; end it before the display.
source "$here/wine-env.sh"
wineserver -k >/dev/null 2>&1
kill "$xvfb_pid" 2>/dev/null
wait "$xvfb_pid" 2>/dev/null
exit $rc
