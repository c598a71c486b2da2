#!/usr/bin/env bash
# Start-up time and peak memory of a full-screen (/s) run under Wine, beyond
# what a bare Wine GL program already needs on the same machine.
#   usage: startup_bench.sh STARTUP_PROBE.exe KESTRUNE.scr GL_FLOOR.exe
# The floor is gl_floor: a full-screen window, a WGL context, a lit triangle
# and a swap. Both figures are the saver's cost beyond it, measured in the
# same run:
# 1. Start-up. The probe (the product's entry, timed from inside) runs /s:
#    the time from its process's creation to the first intro frame, less the
#    one-second clock pause of the start-up checks. The floor runs right
#    after it: the time from its process's creation to its first swap. The
#    pair runs `pairs` times; the median over the pairs of probe minus floor
#    must stay at or under 0.25 s. The machine is shared: one pair alone can
#    be off by a tenth of a second either way.
# 2. Memory. The real kestrune.scr runs /s through the whole intro and some
#    turning-desktop frames: its peak resident memory (VmHWM of the Wine
#    process that runs it, read from /proc), less the median of the floor's
#    peaks, must stay at or under 16 MiB.
# The runs end with a key, as a user ends them. Needs an X display (make
# bench gives one).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine-env.sh"

probe=$1
scr=$2
floor=$3
pairs=5
probe_seconds=5    # ample for the first intro frame
floor_seconds=2
scr_seconds=18     # the 12-second intro and the first seconds of the desktop
time_limit=0.25
memory_limit_mib=16
clock_pause=1.0

work=$(mktemp -d)
cleanup() { rm -rf "$work"; }
trap cleanup EXIT

# A warm Wine: the server stays up and has served one program, so that the
# figures are the programs' own starts, not the first start of Wine. The
# server must not hold ctest's output open.
"$here/../../scripts/wine-warmup.sh" </dev/null >/dev/null 2>&1

peak_kib=0
# Runs a Windows program for SECONDS (or until it ends by itself), then
# presses a key; leaves the highest VmHWM seen (KiB) in peak_kib and returns
# the program's exit code.
run_for() {
  local seconds=$1
  shift
  peak_kib=0
  wine "$@" >/dev/null 2>&1 &
  local pid=$! hwm
  local deadline
  deadline=$(( $(date +%s%N) / 1000000 + seconds * 1000 ))
  while [ $(( $(date +%s%N) / 1000000 )) -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null; do
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
    [ -n "$hwm" ] && [ "$hwm" -gt "$peak_kib" ] && peak_kib=$hwm
    sleep 0.25
  done
  if kill -0 "$pid" 2>/dev/null; then
    xdotool key space
    local waited=0
    while kill -0 "$pid" 2>/dev/null && [ $waited -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
    if kill -0 "$pid" 2>/dev/null; then
      echo "the run did not end within 10 s of the key" >&2
      kill "$pid"
    fi
  fi
  wait "$pid"
}

# One line per pair: start-up less the pause, the floor's first swap, the
# floor's peak (KiB), and the probe's split (to WinMain, the start, the frame).
: >"$work/pairs.txt"
for i in $(seq 1 $pairs); do
  report="$work/probe$i.txt"
  run_for $probe_seconds "$probe" /s "Z:$report"
  rc=$?
  if [ $rc -ne 0 ] || ! grep -q '^frame [1-9]' "$report" 2>/dev/null; then
    echo "startup_probe /s drew no intro frame within $probe_seconds s (exit code $rc)" >&2
    exit 1
  fi
  floor_report="$work/floor$i.txt"
  run_for $((floor_seconds + 1)) "$floor" $floor_seconds "Z:$floor_report"
  rc=$?
  if [ $rc -ne 0 ] || [ ! -s "$floor_report" ]; then
    echo "gl_floor did not run (exit code $rc)" >&2
    exit 1
  fi
  awk -v pause=$clock_pause -v floor_peak=$peak_kib '
    { t[$1] = $2 }
    END {
      printf "%.6f %.6f %d %.6f %.6f %.6f\n", t["frame"] - t["created"] - pause, t["first_swap"], floor_peak,
             t["entry"] - t["created"], t["start"] - t["entry"] - pause, t["frame"] - t["start"]
    }' "$report" "$floor_report" >>"$work/pairs.txt"
done

run_for $scr_seconds "$scr" /s
rc=$?
scr_peak_kib=$peak_kib
if [ $rc -ne 0 ] || [ "$scr_peak_kib" -eq 0 ]; then
  echo "kestrune.scr /s did not run to its end (exit code $rc)" >&2
  exit 1
fi

awk -v time_limit=$time_limit -v pause=$clock_pause -v memory_limit=$memory_limit_mib \
    -v scr_peak=$scr_peak_kib '
  function median(a, n,    i, j, x) {
    for (i = 2; i <= n; i++) { x = a[i]; for (j = i - 1; j > 0 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  {
    n++
    beyond[n] = $1 - $2; floor_peak[n] = $3
    printf "pair %d: start-up %.3f s (to WinMain %.3f, start %.3f, first frame %.3f), floor %.3f s, beyond %.3f s\n", \
           n, $1, $4, $5, $6, $2, $1 - $2
    if (n == 1 || $1 - $2 < low) low = $1 - $2
    if (n == 1 || $1 - $2 > high) high = $1 - $2
  }
  END {
    start = median(beyond, n)
    floor_mib = median(floor_peak, n) / 1024
    memory = scr_peak / 1024 - floor_mib
    printf "start-up beyond the floor (process creation to first intro frame, less the %.1f s clock pause, ", pause
    printf "against the floor'"'"'s first swap):\n"
    printf "  %.3f s, median of %d pairs (least %.3f s, most %.3f s), limit %.2f s, ratio %.2f\n", \
           start, n, low, high, time_limit, start / time_limit
    printf "peak resident memory beyond the floor: kestrune.scr /s %.1f MiB, floor %.1f MiB (median of %d runs):\n", \
           scr_peak / 1024, floor_mib, n
    printf "  %.1f MiB, limit %d MiB, ratio %.2f\n", memory, memory_limit, memory / memory_limit
    exit (start > time_limit || memory > memory_limit) ? 1 : 0
  }' "$work/pairs.txt" || { echo "a limit is exceeded" >&2; exit 1; }
