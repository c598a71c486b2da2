#!/usr/bin/env bash
# Brings the Wine server and its desktop process up once, before tests start
# Windows programs side by side: two first starts racing on a new display can
# leave one of them waiting for minutes. The server stays up (it may already
# be running) until the display's wrapper ends it.
# The desktop process (explorer.exe /desktop) is started by the first
# program that asks for the desktop window, and keeps that program's
# standard error: here rundll32 asks, so that it is no test's program, into
# whose evidence it would write for every test after (with-evidence.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The processes that serve every program of the prefix (the desktop, the
# services) take no debug channels: their output goes nowhere.
unset KESTRUNE_WINEDEBUG
source "$here/wine-env.sh"
"$here/wine-prefix.sh"
wineserver -p 2>/dev/null || true
"$here/wine-run.sh" rundll32.exe user32.dll,GetDesktopWindow >/dev/null 2>&1
