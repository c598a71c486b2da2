#!/usr/bin/env bash
# Brings the Wine server and its desktop process up once, before tests start
# Windows programs side by side: two first starts racing on a new display can
# leave one of them waiting for minutes. The server stays up (it may already
# be running) until the display's wrapper ends it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"
"$here/wine-prefix.sh"
wineserver -p 2>/dev/null || true
"$here/wine-run.sh" cmd /c exit >/dev/null 2>&1
