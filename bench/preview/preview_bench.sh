#!/usr/bin/env bash
# The processor time a /p preview costs while the display settings show it:
# the CPU time of the saver's process over 10 s of wall time, in the
# end-to-end tests' preview box, as a share of one core; at most 2 %.
# Beside it, measured the same way in the same run, the preview as it was:
# a copy on every idle call without a wait (preview_spin).
#   usage: preview_bench.sh PREVIEW_HOST.exe KESTRUNE.scr PREVIEW_SPIN.exe
# Needs an X display (make bench gives one).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine-env.sh"
exec_without_address_randomization "$0" "$@"

host=$1
scr=$2
spin=$3
window_seconds=10
limit_percent=2
ticks_per_second=$(getconf CLK_TCK)

# A warm Wine, whose server does not hold ctest's output open.
"$here/../../scripts/wine-warmup.sh" </dev/null >/dev/null 2>&1

# User and system time of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null; }

# Runs PROGRAM /p in the preview box and prints its CPU share of one core
# (percent) over the window, after a second to settle.
measure() {
  local program=$1 name
  name=$(basename "$program")
  wine "$host" $((window_seconds + 3)) "Z:$program" >/dev/null 2>&1 &
  local box=$! pid="" waited=0
  while [ -z "$pid" ] && [ $waited -lt 100 ]; do
    sleep 0.1
    waited=$((waited + 1))
    pid=$(pgrep -f "$name /p" | grep -vx "$box" | head -n 1)
  done
  if [ -z "$pid" ]; then
    echo "no $name /p process came" >&2
    kill "$box" 2>/dev/null
    return 1
  fi
  sleep 1
  local before after
  before=$(cpu_ticks "$pid")
  sleep "$window_seconds"
  after=$(cpu_ticks "$pid")
  wait "$box"
  local rc=$?
  if [ -z "$before" ] || [ -z "$after" ] || [ $rc -ne 0 ]; then
    echo "$name /p did not run through the window and end with its box (code $rc)" >&2
    return 1
  fi
  awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$window_seconds" \
      'BEGIN { printf "%.2f\n", 100 * t / hz / s }'
}

saver=$(measure "$scr") || exit 1
reference=$(measure "$spin") || exit 1
awk -v saver="$saver" -v reference="$reference" -v limit=$limit_percent 'BEGIN {
  printf "preview /p CPU over %d s: %.2f %% of a core, limit %d %%, ratio %.2f\n", '"$window_seconds"', saver, limit, saver / limit
  printf "beside it, a copy on every idle (the preview before): %.2f %% of a core; the preview costs %.3f of it\n", \
         reference, (reference > 0 ? saver / reference : 0)
  exit (saver > limit) ? 1 : 0
}'
