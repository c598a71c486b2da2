#!/usr/bin/env bash
# Start-up time and peak memory of a full-screen (/s) run under Wine.
#   usage: startup_bench.sh STARTUP_PROBE.exe KESTRUNE.scr GL_FLOOR.exe
# 1. The probe (the product's entry, timed from inside) runs /s: the time
#    from its process's creation to the first intro frame, less the
#    one-second clock pause of the start-up checks, must stay at or under
#    0.5 s.
# 2. The real kestrune.scr runs /s: its peak resident memory (VmHWM of the
#    Wine process that runs it, read from /proc) must stay at or under
#    96 MiB.
# 3. Beside them, the floor: a bare Wine program with a GL context, its time
#    to the first swap and its peak resident memory. What the saver needs
#    beyond it is the project's own cost.
# Each saver run lasts the whole intro and some turning-desktop frames, and ends
# with a key, as a user ends it. Needs an X display (make bench gives one).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../scripts/wine-env.sh"

probe=$1
scr=$2
floor=$3
run_seconds=20
time_limit=0.5
memory_limit_mib=96
clock_pause=1.0

work=$(mktemp -d)
cleanup() { rm -rf "$work"; }
trap cleanup EXIT

# A warm Wine: the server stays up and has served one program, so that the
# figures are the saver's own start, not the first start of Wine. The
# server must not hold ctest's output open.
wineserver -p30 </dev/null >/dev/null 2>&1
wine cmd /c exit >/dev/null 2>&1

peak_kib=0
launched=0
# Runs a Windows program for run_seconds (or until it ends), then presses a key; leaves the
# highest VmHWM seen (KiB) in peak_kib and returns the program's exit code.
run_saver() {
  peak_kib=0
  launched=$(date +%s.%N)
  wine "$@" >/dev/null 2>&1 &
  local pid=$! hwm
  local deadline=$(( $(date +%s) + run_seconds ))
  while [ "$(date +%s)" -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null; do
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
    [ -n "$hwm" ] && [ "$hwm" -gt "$peak_kib" ] && peak_kib=$hwm
    sleep 0.25
  done
  xdotool key space
  local waited=0
  while kill -0 "$pid" 2>/dev/null && [ $waited -lt 100 ]; do sleep 0.1; waited=$((waited + 1)); done
  if kill -0 "$pid" 2>/dev/null; then
    echo "the run did not end within 10 s of the key" >&2
    kill "$pid"
  fi
  wait "$pid"
}

failed=0

report="$work/probe.txt"
run_saver "$probe" /s "Z:$report"
probe_rc=$?
probe_peak_kib=$peak_kib
probe_launched=$launched
if [ $probe_rc -ne 0 ] || ! grep -q '^frame [1-9]' "$report" 2>/dev/null; then
  echo "startup_probe /s drew no intro frame (exit code $probe_rc)" >&2
  exit 1
fi

run_saver "$scr" /s
scr_rc=$?
scr_peak_kib=$peak_kib
if [ $scr_rc -ne 0 ] || [ "$scr_peak_kib" -eq 0 ]; then
  echo "kestrune.scr /s did not run to its end (exit code $scr_rc)" >&2
  exit 1
fi

floor_report="$work/floor.txt"
floor_seconds=3
run_seconds=$floor_seconds run_saver "$floor" $floor_seconds "Z:$floor_report"
floor_rc=$?
floor_peak_kib=$peak_kib
if [ $floor_rc -ne 0 ] || [ ! -s "$floor_report" ]; then
  echo "gl_floor did not run (exit code $floor_rc)" >&2
  exit 1
fi

awk -v time_limit=$time_limit -v pause=$clock_pause -v memory_limit=$memory_limit_mib \
    -v launched=$probe_launched -v probe_peak=$probe_peak_kib -v scr_peak=$scr_peak_kib -v floor_peak=$floor_peak_kib '
  { t[$1] = $2 }
  END {
    start = t["frame"] - t["created"] - pause
    printf "start-up, process creation to first intro frame:  %.3f s\n", t["frame"] - t["created"]
    printf "  (from the wine command: %.3f s)\n", t["frame"] - launched
    printf "  creation to WinMain (Wine, runtime):            %.3f s\n", t["entry"] - t["created"]
    printf "  WinMain to form made (capture, start-up checks): %.3f s\n", t["form"] - t["entry"]
    printf "  form made to first intro frame (intro start):    %.3f s\n", t["frame"] - t["form"]
    printf "start-up less the %.1f s clock pause: %.3f s, limit %.1f s, ratio %.2f\n", \
           pause, start, time_limit, start / time_limit
    printf "peak resident memory, kestrune.scr /s: %.1f MiB, limit %d MiB, ratio %.2f\n", \
           scr_peak / 1024, memory_limit, scr_peak / 1024 / memory_limit
    printf "peak resident memory, startup_probe /s: %.1f MiB (VmHWM); Wine says %.1f MiB (PeakWorkingSetSize)\n", \
           probe_peak / 1024, t["peak"] / 1048576
    printf "floor, a bare GL program under Wine: first swap %.3f s after creation, peak %.1f MiB\n", \
           t["first_swap"], floor_peak / 1024
    printf "kestrune.scr /s beyond the floor: start-up %.3f s, memory %.1f MiB\n", \
           start - t["first_swap"], (scr_peak - floor_peak) / 1024
    exit (start > time_limit || scr_peak / 1024 > memory_limit) ? 1 : 0
  }' "$report" "$floor_report" || failed=1

[ $failed -eq 0 ] || echo "a limit is exceeded" >&2
exit $failed
