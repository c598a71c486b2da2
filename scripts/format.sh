#!/usr/bin/env bash
# The project's code style (.clang-format) over every C++ source git knows:
# applied in place, or with --check, the files that differ from it listed
# and the script failing.
set -euo pipefail
cd "$(dirname "$0")/.."

format=clang-format-14  # one version: another formats some lines otherwise
mapfile -t files < <(git ls-files '*.cpp' '*.h')

if [ "${1:-}" = "--check" ]; then
  # One run over every file (a run per file costs more than the formatting):
  # it names each place that differs.
  mapfile -t differ < <("$format" --style=file --dry-run "${files[@]}" 2>&1 |
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted .*/\1/p' | sort -u)
  if [ "${#differ[@]}" -gt 0 ]; then
    echo "Not in the project's style (run make format):" >&2
    printf '  %s\n' "${differ[@]}" >&2
    exit 1
  fi
else
  "$format" --style=file -i "${files[@]}"
fi
