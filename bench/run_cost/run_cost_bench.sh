#!/usr/bin/env bash
# What a full-screen run costs while nobody watches: 20 seconds of the
# turning desktop at 1024 x 768 under Wine, kept to the display's pace,
# side by side with the same run drawing as fast as the machine allows,
# in `rounds` rounds of one each, taken in turn; the figures are the
# medians over the rounds (a shared machine's processor time varies by a
# fifth from one run to the next).
#   usage: run_cost_bench.sh RUN_COST_PROBE.exe LANES
# Each run is the probe (the product's entry, with its frames counted from
# inside through the entry's hooks) in a lane of its own display. Once the
# turning desktop has drawn for a second, the driver reads the processor
# time of the saver's process and of the X server from /proc, twice,
# `seconds` apart; the probe counts the frames in between. Goals: the paced
# run at 0.95 to 1.02 of the display's rate (Xvfb reports 0 Hz: the
# hardware's default, 60), and at most a third of the unpaced run's
# processor time. The runs end with a key, as a user ends them.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
scripts=$here/../../scripts

probe=$1
lanes=$2
seconds=20
rounds=3
rate=60

# Inside the lane: one paced and one unpaced run, a line of figures each.
if [ "${3:-}" = --measure ]; then
  source "$scripts/wine-env.sh"
  "$scripts/wine-warmup.sh" </dev/null >/dev/null 2>&1
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  x_server=${KESTRUNE_X_SERVER_PID:?the lane names no X server}
  # Processor time of a process in seconds: user and system, from /proc.
  cpu() { awk -v hz="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); print ($12 + $13) / hz }' "/proc/$1/stat"; }
  for round in $(seq 1 $rounds); do
  for mode in paced unpaced; do
    report=$work/$mode.txt
    wine "$probe" "$mode" "Z:$report" /s >/dev/null 2>&1 &
    pid=$!
    waited=0
    until grep -q '^turning' "$report" 2>/dev/null || [ $waited -ge 600 ]; do sleep 0.1; waited=$((waited + 1)); done
    if ! grep -q '^turning' "$report" 2>/dev/null; then
      echo "$mode: the turning desktop did not start within a minute" >&2
      kill "$pid"
      exit 1
    fi
    sleep 1
    saver_before=$(cpu "$pid") x_before=$(cpu "$x_server")
    sleep "$seconds"
    saver_after=$(cpu "$pid") x_after=$(cpu "$x_server")
    xdotool key space
    wait "$pid"
    awk -v mode="$mode" -v s="$seconds" -v sb="$saver_before" -v sa="$saver_after" -v xb="$x_before" \
        -v xa="$x_after" '
      $1 == "frames" { printf "%s %.2f %.3f %.3f\n", mode, $2 / $3, (sa - sb) / s, (xa - xb) / s }' "$report"
  done
  done
  exit 0
fi

results=$("$scripts/wine-lane.sh" --lane run-cost "$lanes" bash "$0" "$probe" "$lanes" --measure) || {
  echo "the runs failed" >&2
  exit 1
}
echo "$results" | awk -v rate=$rate -v s=$seconds -v rounds=$rounds '
  function median(a, n,    i, j, t) {
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j > 0 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
  }
  {
    n[$1]++
    printf "round %d %-8s %6.1f frames/s, saver %.3f, X server %.3f processor s/s\n", n[$1], $1, $2, $3, $4
    if ($1 == "paced") { pf[n[$1]] = $2; ps[n[$1]] = $3; px[n[$1]] = $4 }
    else { uf[n[$1]] = $2; us[n[$1]] = $3; ux[n[$1]] = $4 }
  }
  END {
    fps["paced"] = median(pf, n["paced"]); saver["paced"] = median(ps, n["paced"]); x["paced"] = median(px, n["paced"])
    fps["unpaced"] = median(uf, n["unpaced"]); saver["unpaced"] = median(us, n["unpaced"])
    x["unpaced"] = median(ux, n["unpaced"])
    printf "%d s of the turning desktop at 1024 x 768, the display at %d Hz, medians of %d rounds\n", s, rate,
           rounds
    printf "%-9s %9s %8s %22s %20s\n", "run", "frames/s", "of rate", "saver cpu s/s", "X server cpu s/s"
    printf "%-9s %9.1f %8.3f %12.3f          %14.3f\n", "paced", fps["paced"], fps["paced"] / rate, saver["paced"], x["paced"]
    printf "%-9s %9.1f %8.3f %12.3f          %14.3f\n", "unpaced", fps["unpaced"], fps["unpaced"] / rate,
           saver["unpaced"], x["unpaced"]
    share = saver["paced"] / saver["unpaced"]
    printf "paced against unpaced: processor time %.3f (goal at most 0.333), with the X server %.3f\n", share,
           (saver["paced"] + x["paced"]) / (saver["unpaced"] + x["unpaced"])
    printf "paced rate %.3f of the display'"'"'s (goal 0.95 to 1.02)\n", fps["paced"] / rate
    exit (fps["paced"] / rate < 0.95 || fps["paced"] / rate > 1.02 || share > 1 / 3) ? 1 : 0
  }' || { echo "a goal is missed" >&2; exit 1; }
