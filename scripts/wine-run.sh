#!/usr/bin/env bash
# Runs a Windows executable under Wine: the emulator ctest uses for every
# Windows test. Sets the project's Wine prefix up on first use.
#   usage: wine-run.sh PROGRAM.exe [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"
exec_without_address_randomization "$0" "$@"

if [ -z "${DISPLAY:-}" ]; then
  exec "$here/with-display.sh" "$0" "$@"
fi

"$here/wine-prefix.sh"

exec wine "$@"
