#!/usr/bin/env bash
# Runs the native suite and the Windows suite side by side, each into a log
# of its own, and prints the logs in that order once both have ended; fails
# when either suite failed.
# The Windows suite runs under a private Xvfb display with the project's Wine
# prefix, which the tests that share the display use; a test that needs the
# display to itself runs in a lane (wine-lane.sh). The lanes are brought up
# to date first, while no Wine server of the project's prefix runs, and the
# numbered ones are kept up while the suite runs (keep-lanes.sh).
#   usage: run-tests.sh NATIVE_BUILD WINDOWS_BUILD JOBS
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
native=$(cd "$1" && pwd) win=$(cd "$2" && pwd) jobs=$3
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# As many numbered lanes as tests may run at once, and the package test's.
lanes=("$win/lanes/package")
for ((n = 0; n < jobs; n++)); do lanes+=("$win/lanes/$n"); done

# Mesa's software renderer draws in each program's own thread: with several
# tests drawing at once, threads of its own would only contend for the
# processors.
export LP_NUM_THREADS=0
# Wine names a non-ASCII folder on the Unix side only in a UTF-8 locale, and
# a lane's Wine server serves every test that takes the lane: all of them
# run in one (the Windows side keeps its Western code page, 1252).
export LC_ALL=C.UTF-8

# The native suite's fuzz run takes the processor time the Windows suite
# leaves; it runs for its 30 seconds either way.
(cd "$native" && nice -n 19 ctest --output-on-failure -LE bench -j2) >"$logs/native" 2>&1 &
native_suite=$!
KESTRUNE_PRIVATE_DISPLAY=1 "$here/with-display.sh" bash -c '
  here=$1 win=$2 jobs=$3
  shift 3
  "$here/wine-prefix.sh" && "$here/wine-lane-prefix.sh" "$@" &&
    cd "$win" && "$here/keep-lanes.sh" "${@:2:jobs / 2 + 1}" -- ctest --output-on-failure -LE bench -j"$jobs"' \
  bash "$here" "$win" "$jobs" "${lanes[@]}" >"$logs/windows" 2>&1
windows_rc=$?
wait "$native_suite"
native_rc=$?

echo "=== Native suite"
cat "$logs/native"
echo "=== Windows suite"
cat "$logs/windows"
[ "$native_rc" -eq 0 ] && [ "$windows_rc" -eq 0 ]
