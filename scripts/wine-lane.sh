#!/usr/bin/env bash
# Runs a command with a display and a Wine prefix to itself, for a test that
# needs the whole screen: a private Xvfb display (1024x768, or --screen's
# size), or with --monitors a private display of several monitors laid out
# as the one argument gives them (with-display.sh), and a lane, a copy of
# the project's Wine prefix in LANES/N that no other run uses meanwhile.
# The first free lane is taken, or with --lane NAME the lane LANES/NAME,
# for a test whose changes must reach no other.
# The command finds the lane's prefix in KESTRUNE_WINEPREFIX, which
# wine-run.sh and wine-env.sh take. A numbered lane that run-tests.sh keeps
# up (LANES/N.display names its display and the Xvfb serving it, whose Wine
# server stays up between tests) is used as it is, once it has come up;
# otherwise the lane gets a display and a Wine server of its own for this
# one command. The lane's X server writes its log to LANES/NAME.xlog.
# With --evidence DIR the command runs through with-evidence.sh, which
# keeps what the run leaves to explain it in DIR.
#   usage: wine-lane.sh [--lane NAME] [--screen WxH | --monitors LAYOUT] [--evidence DIR]
#                       LANES COMMAND [ARGS...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"
exec_without_address_randomization "$0" "$@"
template=$WINEPREFIX

name='' screen=1024x768 monitors='' evidence=''
while [ $# -gt 0 ]; do
  case $1 in
    --lane) name=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    --monitors) monitors=$2; shift 2 ;;
    --evidence) evidence=$2; shift 2 ;;
    *) break ;;
  esac
done
mkdir -p "${1:?lanes}"
lanes=$(cd "$1" && pwd)
shift
# An earlier run's evidence goes at once: a run that fails before its
# command starts leaves none.
if [ -n "$evidence" ]; then
  rm -rf "$evidence"
  set -- "$here/with-evidence.sh" "$evidence" "$@"
fi

# A lane is held through a lock on its file, which this script keeps open
# until the command has ended; the command's processes (the Wine server
# among them) do not inherit it.
# A display of another size needs a Wine server of its own, which no kept-up
# lane has: such a test takes the lane of its size.
[ -z "$name" ] && [ "$screen" != 1024x768 ] && name=screen-$screen
[ -z "$name" ] && [ -n "$monitors" ] && name=monitors
if [ -n "$name" ]; then
  exec 8>"$lanes/$name.lock"
  flock 8
else
  n=0
  until exec 8>"$lanes/$n.lock" && flock -n 8; do n=$((n + 1)); done
  name=$n
fi

# A kept lane on its way up is waited for, while the script bringing it up
# runs.
while read -r keeper <"$lanes/$name.coming" && kill -0 "$keeper"; do sleep 0.1; done 2>/dev/null
if [ "$screen" = 1024x768 ] && [ -z "$monitors" ] && read -r display xvfb 2>/dev/null <"$lanes/$name.display" &&
  kill -0 "$xvfb" 2>/dev/null; then
  KESTRUNE_WINEPREFIX=$lanes/$name DISPLAY=$display KESTRUNE_X_LOG=$lanes/$name.xlog \
    KESTRUNE_X_SERVER="Xvfb, process $xvfb" KESTRUNE_X_SERVER_PID=$xvfb "$@" 8>&-
  exit
fi

# The project's prefix first, on a display of its own when it is not up to
# date: the lane's copy is made again from it when the set-up has changed.
if ! "$here/wine-prefix.sh" --check; then
  KESTRUNE_PRIVATE_DISPLAY=1 "$here/with-display.sh" "$here/wine-prefix.sh" 8>&-
fi
"$here/wine-lane-prefix.sh" "$lanes/$name" 8>&-

export KESTRUNE_WINEPREFIX=$lanes/$name KESTRUNE_X_LOG=$lanes/$name.xlog
KESTRUNE_PRIVATE_DISPLAY=1 KESTRUNE_SCREEN=$screen "$here/with-display.sh" ${monitors:+--monitors "$monitors"} \
  sh -c '"$0/wine-warmup.sh" && exec "$@"' "$here" "$@" 8>&-
