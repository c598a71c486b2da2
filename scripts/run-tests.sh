#!/usr/bin/env bash
# Runs the build command, then the native suite and the Windows suite side
# by side, each into a log of its own, and prints the logs in that order
# once both have ended; fails when the build or either suite failed.
# The Windows suite runs under a private Xvfb display with the project's Wine
# prefix, which the tests that share the display use; a test that needs the
# display to itself runs in a lane (wine-lane.sh). While the build command
# runs, the prefix and the lanes' copies are brought up to date (no Wine
# server of the project's prefix runs yet) and the display's Wine server
# comes up; the numbered lanes come up as the suite starts, and are kept up
# while it runs (keep-lanes.sh).
#   usage: run-tests.sh NATIVE_BUILD WINDOWS_BUILD JOBS BUILD_COMMAND [ARGS...]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# Everything runs on the Windows suite's display.
if [ -z "${KESTRUNE_SUITE_DISPLAY:-}" ]; then
  export KESTRUNE_SUITE_DISPLAY=1 KESTRUNE_PRIVATE_DISPLAY=1
  exec "$here/with-display.sh" "$0" "$@"
fi

native=$(realpath -m "$1") win=$(realpath -m "$2") jobs=$3
shift 3
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# As many numbered lanes as tests may run at once, and the package test's;
# a test in a lane counts as two jobs, and the stop-timer runs as one, so at
# most JOBS / 2 + 1 lanes are taken at once: those are kept up.
lanes=("$win/lanes/package") kept=()
for ((n = 0; n < jobs; n++)); do lanes+=("$win/lanes/$n"); done
for ((n = 0; n < jobs / 2 + 1; n++)); do kept+=("$win/lanes/$n"); done

# The tests' environment. Mesa's software renderer draws in each program's
# own thread: with several tests drawing at once, threads of its own would
# only contend for the processors. Wine names a non-ASCII folder on the Unix
# side only in a UTF-8 locale, and a lane's Wine server serves every test
# that takes the lane: all of them run in one (the Windows side keeps its
# Western code page, 1252). The build keeps the caller's: ccache compares
# the locale too, and `make run` builds in the caller's.
test_environment() { export LP_NUM_THREADS=0 LC_ALL=C.UTF-8; }

{
  test_environment
  "$here/wine-prefix.sh" && "$here/wine-lane-prefix.sh" "${lanes[@]}" && "$here/wine-warmup.sh"
} >"$logs/prefixes" 2>&1 &
prefixes=$!

"$@"
built=$?
wait "$prefixes"
prefixes_rc=$?
[ "$prefixes_rc" -eq 0 ] || cat "$logs/prefixes"
[ "$built" -eq 0 ] && [ "$prefixes_rc" -eq 0 ] || exit 1
test_environment

# The native suite's fuzz run takes the processor time the Windows suite
# leaves; it runs for its 30 seconds either way.
(cd "$native" && nice -n 19 ctest --output-on-failure -LE bench -j2) >"$logs/native" 2>&1 &
native_suite=$!
(cd "$win" && "$here/keep-lanes.sh" "${kept[@]}" -- ctest --output-on-failure -LE bench -j"$jobs") \
  >"$logs/windows" 2>&1
windows_rc=$?
wait "$native_suite"
native_rc=$?

echo "=== Native suite"
cat "$logs/native"
echo "=== Windows suite"
cat "$logs/windows"
[ "$native_rc" -eq 0 ] && [ "$windows_rc" -eq 0 ]
