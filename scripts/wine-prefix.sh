#!/usr/bin/env bash
# Creates the project's Wine prefix, or brings it up to date, once; the set-up
# has a number that changes whenever the set-up does. Needs DISPLAY. With
# --check it only tells, by its exit code, whether the prefix is up to date.
# Windows are not handed to an X window manager: the private display has
# none, and Wine would wait up to two seconds for one on every show and hide.
# Wine then places and draws them itself, as Windows does.
# A program that crashes gets no crash dialog, which would wait on the
# display for a user: it ends at once, with the fault's code (0xC0000005
# for an access violation), and leaves Wine's line naming the fault and its
# address in its standard error.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
unset KESTRUNE_WINEDEBUG  # as wine-warmup.sh
source "$here/wine-env.sh"
exec_without_address_randomization "$0" "$@"

# Wine's version is part of it: a new Wine brings the prefix up to date here,
# once, and the lanes, which share its libraries, are made afresh from it.
setup="3 $(wine --version 2>/dev/null)"
marker="$WINEPREFIX/.kestrune-ready"
[ "$(cat "$marker" 2>/dev/null)" = "$setup" ] && exit 0
[ "${1:-}" = --check ] && exit 1

mkdir -p "$(dirname "$WINEPREFIX")"
(
  flock 9
  if [ "$(cat "$marker" 2>/dev/null)" != "$setup" ]; then
    # Wine's own background processes must not inherit the lock.
    wineboot -i >/dev/null 2>&1 9>&-
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 9>&-
    wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1 9>&-
    # Everything written before the prefix counts as ready.
    wineserver -w 9>&-
    echo "$setup" >"$marker"
  fi
) 9>"$WINEPREFIX.lock"
