#!/usr/bin/env bash
# The main job: a full-screen run of dist/kestrune.scr under Wine, on the
# user's X display or, where there is none, on a private Xvfb display.
# Saves a screenshot of the intro and one of the turning desktop, then ends
# the run with a key press and prints where the pictures are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
here="$root/scripts"

if [ -z "${DISPLAY:-}" ] && [ "${KESTRUNE_IN_DISPLAY:-}" != 1 ]; then
  KESTRUNE_IN_DISPLAY=1 exec "$here/with-display.sh" "$0" "$@"
fi
source "$here/wine-env.sh"
exec_without_address_randomization "$0" "$@"
"$here/wine-prefix.sh"

out="$root/build/screenshots"
mkdir -p "$out"
shot() { xwd -root -silent | convert xwd:- "$1"; }

# Something on the desktop for the saver to capture: a backdrop and a
# Windows program with a window of its own.
convert -size 1024x768 gradient:'#29476b-#0d1626' "$out/backdrop.png"
display -window root "$out/backdrop.png" 2>/dev/null || true
wine notepad "$root/README.md" >/dev/null 2>&1 &
notepad=$!
sleep 4

start=$(date +%s.%N)
wine "$root/dist/kestrune.scr" /s >/dev/null 2>&1 &
saver=$!
sleep 5
shot "$out/intro.png"
sleep 15
shot "$out/desktop.png"
seconds=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%d", b - a }')
xdotool key space
rc=0
wait "$saver" || rc=$?
kill "$notepad" 2>/dev/null || true
wineserver -k >/dev/null 2>&1 || true

echo "kestrune.scr /s ran ${seconds} s and exited with code $rc"
echo "intro:           $out/intro.png"
echo "turning desktop: $out/desktop.png"
exit "$rc"
