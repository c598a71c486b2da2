#!/usr/bin/env bash
# Brings each lane's Wine prefix up to date: a copy of the project's prefix,
# made afresh when the lane has none or one of an earlier set-up. The
# project's prefix must be ready (wine-prefix.sh) and no Wine server of the
# lanes running.
#
# The prefix is some 700 MB, nearly all of it Wine's own programs and
# libraries, which no run writes; seventeen full copies fill a small disk.
# So a lane's copy shares those files with the project's prefix through
# hard links, and holds a copy of its own of every other file (the
# registry, the .ini files, whatever Wine may rewrite in place).
#   usage: wine-lane-prefix.sh LANE...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine-env.sh"
setup=$(cat "$WINEPREFIX/.kestrune-ready")

# Wine's programs, libraries, drivers and language tables: read, never written.
shared='.*\.(dll|exe|sys|drv|ocx|cpl|acm|ax|ds|com|tlb|nls|msstyles)'

copy_prefix() {
  if ! cp -al "$WINEPREFIX" "$1" 2>/dev/null; then
    rm -rf "$1"
    cp -a "$WINEPREFIX" "$1"
    return
  fi
  find "$1" -regextype posix-extended -type f -links +1 ! -iregex "$shared" -print0 |
    while IFS= read -r -d '' file; do
      cp -p "$file" "$file.own" && mv -f "$file.own" "$file"
    done
}

copies=()
for lane in "$@"; do
  if [ "$(cat "$lane/.kestrune-ready" 2>/dev/null)" != "$setup" ]; then
    rm -rf "$lane" "$lane.new"
    mkdir -p "$(dirname "$lane")"
    { copy_prefix "$lane.new" && mv "$lane.new" "$lane"; } &
    copies+=($!)
  fi
done
for copy in "${copies[@]}"; do wait "$copy"; done
