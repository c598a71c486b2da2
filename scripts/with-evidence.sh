#!/usr/bin/env bash
# Runs a test's command in its lane (wine-lane.sh: DISPLAY and
# KESTRUNE_WINEPREFIX set) and keeps what the run leaves to explain it in
# DIR, made afresh:
#   run.txt          the test, its lane and whether the lane's display and
#                    Wine server serve other tests too, the Wine prefix, the
#                    display and its monitors, the command and its working
#                    folder, the Wine debug channels and the patience, and
#                    how the run ended;
#   output.log       a copy of the command's standard output, as ctest shows
#                    it: the test's report, and what Wine's debugger found
#                    when a program of the test crashed (the debugger writes
#                    to the console that the test's programs share);
#   wine-stderr.log  the standard error of the command and of every program
#                    it starts (Wine starts a program's process as a child of
#                    the one that asks for it, with its standard error): Wine's
#                    messages and, with KESTRUNE_WINEDEBUG, its debug output;
#   x-server.log     what the display's X server (KESTRUNE_X_LOG, named in
#                    KESTRUNE_X_SERVER) wrote while the command ran: all of it
#                    on a display of the test's own;
#   saved.txt        the files the test saved to look at (its pictures; the
#                    command finds DIR in KESTRUNE_EVIDENCE), one a line, each
#                    linked into DIR under its own name.
# A passing run keeps run.txt and the links, and Wine's standard error when
# debug channels were asked for; a failing one keeps everything and ends
# its output with where the evidence is and the last lines of Wine's
# standard error. Ends with the command's exit code.
#   usage: with-evidence.sh DIR COMMAND [ARGS...]
set -uo pipefail
dir=$1
shift
rm -rf "$dir"
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
xlog=${KESTRUNE_X_LOG:-}

# A lane that run-tests.sh keeps up shares its display with the tests that
# take the lane before and after this one: only the X server's log from
# here on is this run's.
lane=$(basename "$KESTRUNE_WINEPREFIX") from=0
if read -r shown _ 2>/dev/null <"$KESTRUNE_WINEPREFIX.display" && [ "$shown" = "$DISPLAY" ]; then
  lane="$lane, kept up: its display and Wine server serve the lane's tests one after another"
  from=$(stat -c %s "$xlog" 2>/dev/null || echo 0)
else
  lane="$lane, with a display and a Wine server of its own"
fi

{
  echo "test:            $(basename "$dir")"
  echo "lane:            $lane"
  echo "Wine prefix:     $KESTRUNE_WINEPREFIX"
  echo "display:         $DISPLAY, ${KESTRUNE_X_SERVER:-not started here}"
  xrandr --listmonitors 2>&1 | sed 's/^/                 /'
  echo "command:         $*"
  echo "working folder:  $PWD"
  echo "WINEDEBUG:       ${KESTRUNE_WINEDEBUG:--all}"
  echo "patience:        ${KESTRUNE_TEST_PATIENCE:-1}"
  echo "started:         $(date '+%F %T')"
} >"$dir/run.txt"

KESTRUNE_EVIDENCE=$dir "$@" 2>"$dir/wine-stderr.log" | tee "$dir/output.log"
rc=${PIPESTATUS[0]}

if [ "$rc" = 0 ]; then
  echo "result:          passed after $SECONDS s" >>"$dir/run.txt"
else
  echo "result:          failed with exit code $rc after $SECONDS s" >>"$dir/run.txt"
fi
[ -n "$xlog" ] && tail -c +$((from + 1)) "$xlog" >"$dir/x-server.log" 2>/dev/null
if [ -f "$dir/saved.txt" ]; then
  while read -r file; do ln -sfn "$file" "$dir/$(basename "$file")"; done <"$dir/saved.txt"
fi

if [ "$rc" = 0 ]; then
  rm -f "$dir/x-server.log" "$dir/output.log"
  [ -n "${KESTRUNE_WINEDEBUG:-}" ] || rm -f "$dir/wine-stderr.log"
else
  lines=$(wc -l <"$dir/wine-stderr.log")
  echo "The evidence of this run: $dir"
  if [ "$lines" -gt 0 ]; then
    echo "Wine's standard error (wine-stderr.log), the last $((lines < 20 ? lines : 20)) of its $lines lines:"
    tail -n 20 "$dir/wine-stderr.log" | sed 's/^/    /'
  fi
fi
exit "$rc"
