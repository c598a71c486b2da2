#!/usr/bin/env bash
# Runs a Windows executable under Wine: the emulator ctest uses for every
# Windows test. Creates the project's Wine prefix on first use.
#   usage: wine-run.sh PROGRAM.exe [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"

if [ -z "${DISPLAY:-}" ]; then
  exec "$here/with-display.sh" "$0" "$@"
fi

if [ ! -f "$WINEPREFIX/.kestrune-ready" ]; then
  mkdir -p "$(dirname "$WINEPREFIX")"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.kestrune-ready" ]; then
      wineboot -i >/dev/null 2>&1
      wineserver -w
      touch "$WINEPREFIX/.kestrune-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi

exec wine "$@"
