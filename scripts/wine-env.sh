# Sourced: the project's Wine environment. A project-local prefix, never the
# user's own; no debug chatter, unless KESTRUNE_WINEDEBUG asks for Wine's
# debug channels (as WINEDEBUG takes them: "+seh,+wgl", "-all,+loaddll"); no
# prompts for Mono or Gecko; no menu entries or file associations written
# for the desktop the prefix runs on.
_kestrune_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
export WINEPREFIX="${KESTRUNE_WINEPREFIX:-$_kestrune_root/build/wineprefix}"
export WINEDEBUG=${KESTRUNE_WINEDEBUG:--all}
# KESTRUNE_DLLOVERRIDES adds overrides of the caller's (a test's) to the
# project's own, in WINEDLLOVERRIDES' form.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${KESTRUNE_DLLOVERRIDES:+;$KESTRUNE_DLLOVERRIDES}"
export WINEARCH=win64
