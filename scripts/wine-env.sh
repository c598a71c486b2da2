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

# Debian's Wine 8 starts its loader, wine64, linked at a fixed address,
# without the preloader that would keep the addresses Windows programs need
# free before anything else takes them. With the kernel's address-space
# randomization, the loader's heap starts a random distance above it, and
# about once in a few thousand starts it covers the shared user data page
# that Wine maps at 0x7ffe0000: that Wine process then ends at once with
# exit code 1 ("failed to map the shared user data: c0000018", which
# WINEDEBUG=-all hides), so that a test's `wine reg query` reads nothing
# or an install does not happen. Without the randomization the heap starts
# right above the loader, every time. A script that starts Wine processes
# runs itself again without it, once, from its top:
#   exec_without_address_randomization "$0" "$@"
# Every process it starts then inherits that (setarch -R, the personality
# ADDR_NO_RANDOMIZE): the Wine server, and every Windows program and the
# programs those start.
exec_without_address_randomization() {
  ((16#$(</proc/self/personality) & 0x40000)) || exec setarch "$(uname -m)" -R bash "$@"
}
