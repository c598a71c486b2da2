#!/usr/bin/env bash
# Start-up time and memory of a full-screen (/s) run under Wine at three
# screen sizes, 1024 x 768, 1920 x 1080 and 3840 x 2160, each on a private
# display of its own (a lane, scripts/wine-lane.sh), beyond what a bare Wine
# GL program already needs on the same display.
#   usage: startup_bench.sh STARTUP_PROBE.exe KESTRUNE.scr GL_FLOOR.exe LANES
# The floor is gl_floor: a full-screen window, a WGL context, a lit triangle
# and a swap. The figures, at each size, measured in the same run:
# 1. Start-up. The probe (the product's entry, timed from inside) runs /s:
#    the time from its process's creation to the first intro frame, less the
#    one-second clock pause of the start-up checks. The floor runs right
#    after it: the time from its process's creation to its first swap. The
#    pair runs `pairs` times; the median over the pairs of probe minus floor
#    must stay at or under 0.25 s. The machine is shared: one pair alone can
#    be off by a tenth of a second either way.
# 2. The turning desktop's start. The probe runs /s through the intro: the
#    idle call that makes the desktop's texture, at the screen's size, and
#    swaps the first turning frame; the time from the process's creation to
#    that frame, less the intro's twelve seconds and the pause; and the
#    memory the process holds a second after it beside right before it.
#    The picture is held once: the capture goes as the GL takes its copy,
#    so the change must stay at or under 2 MiB and a quarter of a picture
#    of the screen (a capture kept beside the texture adds a whole one).
# 3. Memory. The real kestrune.scr runs /s through the whole intro and some
#    turning-desktop frames. Its peak resident memory (VmHWM of the Wine
#    process that runs it, read from /proc) less the median of the floor's
#    peaks, and what it holds at the end (VmRSS) less what the floor holds
#    at its end. At 1024 x 768 the peak must stay at or under 16 MiB; at the
#    larger sizes Wine's own window memory grows with the screen as well.
# 4. What is held at the end, by whom: the resident memory of kestrune.scr's
#    process at the end of its run, and of the floor's at the end of its
#    last run, by the kind of mapping it lies in (/proc/PID/smaps), the
#    saver's beyond the floor's: the GL's buffers, textures and compiled
#    code (Mesa's anonymous memory on Wine's Unix side); X shared-memory
#    images (Wine's GDI surface of a window, the GL's shown frame); the
#    Unix side's heap (Mesa, LLVM, X11); the Windows side's anonymous memory
#    (the program's heap and pictures, Wine's heaps); and the code and data
#    of libraries, stacks and the rest. Beside them, what the program's own
#    heap (the C runtime's) has in use: during the intro, and once the
#    turning desktop runs. Figures, no limits.
# The runs end with a key, as a user ends them. Needs an X display for the
# lanes' Wine (make bench gives one).
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scripts=$here/../../scripts

probe=$1
scr=$2
floor=$3
lanes=$4
sizes=(1024x768 1920x1080 3840x2160)
pairs=5
probe_seconds=8    # ample for the first intro frame, at any size
floor_seconds=2
turning_seconds=22 # the 12-second intro and the turning desktop's start, at any size
scr_seconds=24     # the intro and the first seconds of the desktop, at any size
time_limit=0.25
memory_limit_mib=16
clock_pause=1.0
intro_seconds=12

# One size, inside its lane: prints one line of figures.
if [ "${5:-}" = --size ]; then
  size=$6
  source "$scripts/wine-env.sh"
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  # A warm Wine: the server stays up and has served one program, so that
  # the figures are the programs' own starts, not the first start of Wine.
  # The server must not hold ctest's output open.
  "$scripts/wine-warmup.sh" </dev/null >/dev/null 2>&1

  peak_kib=0 last_kib=0
  # Runs a Windows program for SECONDS (or until it ends by itself), then
  # presses a key; leaves the highest VmHWM seen (KiB) in peak_kib and the
  # last VmRSS in last_kib, and returns the program's exit code. With
  # MAPS_TO set, the last /proc/PID/smaps read while it ran is left there.
  run_for() {
    local seconds=$1
    shift
    peak_kib=0 last_kib=0
    wine "$@" >/dev/null 2>&1 &
    local pid=$! hwm rss deadline
    deadline=$(( $(date +%s%N) / 1000000 + seconds * 1000 ))
    while [ $(( $(date +%s%N) / 1000000 )) -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null; do
      hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
      rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null)
      [ -n "$hwm" ] && [ "$hwm" -gt "$peak_kib" ] && peak_kib=$hwm
      [ -n "$rss" ] && last_kib=$rss
      if [ -n "${MAPS_TO:-}" ] && cat "/proc/$pid/smaps" >"$MAPS_TO.part" 2>/dev/null; then
        mv "$MAPS_TO.part" "$MAPS_TO"
      fi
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

  # The resident MiB of an smaps file by kind (item 4 above): the GL's,
  # X images, the Unix heap, the Windows side, the rest.
  held_by_kind() {
    awk '
      /^[0-9a-f]+-[0-9a-f]+ / {
        split($1, range, "-")
        if ($6 ~ /SYSV/) kind = "images"
        else if ($6 == "[heap]") kind = "unix_heap"
        else if ($6 != "") kind = "rest"
        else if (length(range[1]) < 12) kind = "windows"  # below 2^44: the Windows side of Wine
        else kind = "gl"
        next
      }
      /^Rss:/ { kib[kind] += $2 }
      END {
        printf "%.1f %.1f %.1f %.1f %.1f\n", kib["gl"] / 1024, kib["images"] / 1024, kib["unix_heap"] / 1024,
               kib["windows"] / 1024, kib["rest"] / 1024
      }' "$1"
  }

  # One line per pair: start-up less the pause, the floor's first swap, the
  # floor's peak and end (KiB).
  : >"$work/pairs.txt"
  for i in $(seq 1 $pairs); do
    report="$work/probe$i.txt"
    run_for $probe_seconds "$probe" /s "Z:$report"
    rc=$?
    if [ $rc -ne 0 ] || ! grep -q '^frame [1-9]' "$report" 2>/dev/null; then
      echo "$size: startup_probe /s drew no intro frame within $probe_seconds s (exit code $rc)" >&2
      exit 1
    fi
    floor_report="$work/floor$i.txt"
    MAPS_TO=$work/floor.smaps run_for $((floor_seconds + 1)) "$floor" $floor_seconds "Z:$floor_report"
    rc=$?
    if [ $rc -ne 0 ] || [ ! -s "$floor_report" ]; then
      echo "$size: gl_floor did not run (exit code $rc)" >&2
      exit 1
    fi
    awk -v pause=$clock_pause -v floor_peak=$peak_kib -v floor_end=$last_kib '
      { t[$1] = $2 }
      END { printf "%.6f %.6f %d %d\n", t["frame"] - t["created"] - pause, t["first_swap"], floor_peak, floor_end }
    ' "$report" "$floor_report" >>"$work/pairs.txt"
  done

  report="$work/turning.txt"
  run_for $turning_seconds "$probe" /s "Z:$report"
  if ! grep -q '^turning [1-9]' "$report" 2>/dev/null; then
    echo "$size: startup_probe /s did not start the turning desktop within $turning_seconds s" >&2
    exit 1
  fi

  MAPS_TO=$work/scr.smaps run_for $scr_seconds "$scr" /s
  rc=$?
  if [ $rc -ne 0 ] || [ "$peak_kib" -eq 0 ] || [ ! -s "$work/scr.smaps" ] || [ ! -s "$work/floor.smaps" ]; then
    echo "$size: kestrune.scr /s did not run to its end (exit code $rc)" >&2
    exit 1
  fi
  kinds="$(held_by_kind "$work/scr.smaps") $(held_by_kind "$work/floor.smaps")"

  # size, start-up beyond the floor, turning call, creation to the turning
  # frame less intro and pause, peak and end beyond the floor, and the
  # change across the turning start (MiB); then what is held at the end
  # beyond the floor by kind, and the program's own heap during the intro
  # and the turning desktop (MiB).
  awk -v size="$size" -v pause=$clock_pause -v intro=$intro_seconds -v scr_peak="$peak_kib" \
      -v scr_end="$last_kib" -v turning_report="$report" -v kinds="$kinds" '
    function median(a, n,    i, j, x) {
      for (i = 2; i <= n; i++) { x = a[i]; for (j = i - 1; j > 0 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
      return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    { n++; beyond[n] = $1 - $2; floor_peak[n] = $3; floor_end[n] = $4 }
    END {
      while ((getline line < turning_report) > 0) { split(line, f, " "); t[f[1]] = f[2] }
      printf "%s %.3f %.3f %.3f %.1f %.1f %.1f", size, median(beyond, n), t["turning_call"],
             t["turning"] - t["created"] - intro - pause,
             (scr_peak - median(floor_peak, n)) / 1024, (scr_end - median(floor_end, n)) / 1024,
             (t["held_after"] - t["held_before"]) / 1048576
      split(kinds, k, " ")
      for (i = 1; i <= 5; i++) printf " %.1f", k[i] - k[i + 5]
      printf " %.2f %.2f\n", t["heap_intro"] / 1048576, t["heap_turning"] / 1048576
    }' "$work/pairs.txt"
  exit 0
fi

results=$(mktemp)
trap 'rm -f "$results"' EXIT
for size in "${sizes[@]}"; do
  "$scripts/wine-lane.sh" --screen "$size" "$lanes" bash "$0" "$probe" "$scr" "$floor" "$lanes" --size "$size" \
    >>"$results" || { echo "the run at $size failed" >&2; exit 1; }
done

awk -v time_limit=$time_limit -v memory_limit=$memory_limit_mib -v pause=$clock_pause '
  BEGIN {
    printf "full-screen start under Wine, beyond a bare GL program on the same display\n"
    printf "  start-up: process creation to the first intro frame, less the %.1f s clock pause (median)\n", pause
    printf "  turning frame: the call that makes the texture and draws it (creation to it, less intro and pause)\n"
    printf "  peak, held: kestrune.scr /s; change: across the turning start, a picture being one screen\n"
    printf "%-10s %9s %6s %19s %10s %6s %10s %11s %6s\n", "screen", "start-up", "ratio", "turning frame", "peak",
           "ratio", "held", "change", "ratio"
  }
  {
    split($1, wh, "x"); picture = wh[1] * wh[2] * 4 / 1048576
    change_limit = 2 + picture / 4
    first = NR == 1
    printf "%-10s %7.3f s %6.2f %7.3f s (%5.2f s) %6.1f MiB %6s %6.1f MiB %7.1f MiB %6.2f\n", $1, $2, $2 / time_limit,
           $3, $4, $5, first ? sprintf("%.2f", $5 / memory_limit) : "", $6, $7, $7 / change_limit
    if ((first && ($2 > time_limit || $5 > memory_limit)) || $7 > change_limit) failed = 1
  }
  { held[NR] = $0 }
  END {
    printf "limits: at 1024 x 768 start-up %.2f s and peak %d MiB; at every size the change 2 MiB and a quarter\n",
           time_limit, memory_limit
    printf "of a picture\n"
    printf "held at the end beyond the bare program, by kind (MiB): the GL'"'"'s buffers, textures and code; X images\n"
    printf "(GDI surfaces, shown frames); the Unix side'"'"'s heap; the Windows side; code and the rest; and the\n"
    printf "program'"'"'s own heap during the intro and the turning desktop\n"
    printf "%-10s %7s %7s %7s %7s %7s %7s %7s %7s\n", "screen", "picture", "GL", "images", "heap", "Windows",
           "rest", "intro", "turning"
    for (i = 1; i <= NR; i++) {
      split(held[i], f, " "); split(f[1], wh, "x")
      printf "%-10s %7.1f %7.1f %7.1f %7.1f %7.1f %7.1f %7.2f %7.2f\n", f[1], wh[1] * wh[2] * 4 / 1048576,
             f[8], f[9], f[10], f[11], f[12], f[13], f[14]
    }
    exit failed
  }' "$results" || { echo "a limit is exceeded" >&2; exit 1; }
