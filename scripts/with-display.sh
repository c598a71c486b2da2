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

fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 "${KESTRUNE_SCREEN:-1024x768}x24" -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
xvfb=$!
read -r num <"$fifo"
rm -f "$fifo"
export DISPLAY=":$num"
unset KESTRUNE_PRIVATE_DISPLAY

"$@"
rc=$?

# The Wine server keeps windows of this display alive; end it before the display.
source "$here/wine-env.sh"
wineserver -k >/dev/null 2>&1
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
exit $rc
