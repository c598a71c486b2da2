#!/usr/bin/env bash
# The installer and the zip as a Windows user and an administrator meet
# them, under Wine in the project's prefix: the zip's two files; a silent
# install into the 64-bit system folder with its uninstall entry; the
# installed saver's intro and settings dialog; an upgrade to a later
# release; a refused downgrade; an uninstall that leaves nothing behind.
# The prefix is left as found, also when a step fails.
#   usage: package_test.sh DIST VERSION LATER_DIR LATER_VERSION PRESS_BUTTON
# DIST holds kestrune.scr, Orvanel/logo.dat and the packages of VERSION;
# LATER_DIR the kestrune.scr and the installer of LATER_VERSION.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/wine-env.sh"
"$root/scripts/wine-prefix.sh"

dist=$1 version=$2 later_dir=$3 later_version=$4 press_button=$5
msi=$dist/kestrune-$version-x64.msi
zip=$dist/kestrune-$version-x64.zip
later_msi=$later_dir/kestrune-$later_version-x64.msi
system=$WINEPREFIX/drive_c/windows/system32
installed='C:\windows\system32\kestrune.scr'
company='HKLM\SOFTWARE\Tessaloom'
settings="$company\\Orvanel"
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
work=$(mktemp -d)

failures=0
check() {  # check DESCRIPTION COMMAND [ARGS...]
    local what=$1
    shift
    if "$@"; then
        echo "ok    $what"
    else
        echo "FAIL  $what"
        failures=$((failures + 1))
    fi
}
same() {  # same ACTUAL EXPECTED
    [ "$1" = "$2" ] && return
    printf '      got "%s", expected "%s"\n' "$1" "$2"
    return 1
}

has_key() { wine reg query "$1" >/dev/null 2>&1; }
lacks_key() { ! has_key "$1"; }
run_msiexec() { wine msiexec "$1" "$(winepath -w "$2")" "${@:3}" >/dev/null 2>&1; }  # ACTION PACKAGE [OPTIONS...]

# Values of the registry keys under ROOT whose NAME is Kestrune, one key a
# line.
values_of_kestrune() {  # values_of_kestrune ROOT NAME VALUE...
    wine reg query "$1" /s 2>/dev/null | tr -d '\r' | awk -F'    ' -v name="$2" -v wanted="${*:3}" '
        function flush(  i, n, fields, line) {
            if (v[name] == "Kestrune") {
                n = split(wanted, fields, " ")
                line = v[fields[1]]
                for (i = 2; i <= n; ++i) line = line " " v[fields[i]]
                print line
            }
            split("", v)
        }
        /^HKEY_/ { flush() }
        NF >= 4 { v[$2] = $4 }
        END { flush() }'
}
entries() { values_of_kestrune "$uninstall" DisplayName DisplayVersion Publisher; }
product_icon() { values_of_kestrune 'HKLM\Software\Classes\Installer\Products' ProductName ProductIcon; }

# The version in an executable's version resource.
resource_version() { strings -el "$1" | grep -x -A1 ProductVersion | tail -n 1; }

# The logo stands whole on the screen: its bright pixels (a channel at 160
# or more) centred and between two and three fifths of the screen wide.
shows_whole_logo() {
    local width box w x
    read -r width box < <(convert "$1" -channel RGB -separate -evaluate-sequence max \
        -threshold 62.5% -format '%w %@' info: 2>/dev/null)
    w=${box%%x*}
    x=${box#*+}
    x=${x%%+*}
    [ $((5 * w)) -gt $((2 * width)) ] && [ $((5 * w)) -lt $((3 * width)) ] &&
        [ $(((2 * x + w - width) ** 2)) -le $((32 ** 2)) ]
}

# Waits up to the given seconds for a background program to end; its exit
# code, or 124 when it still runs (and is then ended).
wait_for() {  # wait_for PID SECONDS
    local i
    for ((i = 0; i < $2 * 10; ++i)); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$1" 2>/dev/null; then
        kill "$1"
        wait "$1" 2>/dev/null
        return 124
    fi
    wait "$1"
}

# The prefix as found: no Kestrune installed; the company key, when there,
# kept aside and put back at the end.
if [ -n "$(entries)" ]; then
    echo "Kestrune is already installed in $WINEPREFIX; not touching it"
    exit 1
fi
had_company=0
if has_key "$company"; then
    had_company=1
    wine reg export "$company" "$work/company.reg" /y >/dev/null 2>&1
    wine reg delete "$company" /f >/dev/null 2>&1
fi
restore() {
    kill $(jobs -p) 2>/dev/null
    run_msiexec /x "$later_msi" /qn
    run_msiexec /x "$msi" /qn
    wine reg delete "$company" /f >/dev/null 2>&1
    [ "$had_company" = 1 ] && wine reg import "$work/company.reg" >/dev/null 2>&1
    rm -rf "$work"
}
trap restore EXIT

echo "== The zip: kestrune.scr and Orvanel/logo.dat, nothing else"
check "the zip is there" test -f "$zip"
check "it lists exactly the two files" \
    same "$(cmake -E tar tf "$zip" | sort | tr '\n' ' ')" "Orvanel/logo.dat kestrune.scr "
mkdir "$work/zip" && (cd "$work/zip" && cmake -E tar xf "$zip")
check "its kestrune.scr is the built one" cmp -s "$work/zip/kestrune.scr" "$dist/kestrune.scr"
check "its Orvanel/logo.dat is the built one" cmp -s "$work/zip/Orvanel/logo.dat" "$dist/Orvanel/logo.dat"

echo "== Silent install of $version"
check "msiexec /i /qn succeeds" run_msiexec /i "$msi" /qn
check "kestrune.scr is in the 64-bit system folder" cmp -s "$system/kestrune.scr" "$dist/kestrune.scr"
check "Orvanel/logo.dat is beside it" cmp -s "$system/Orvanel/logo.dat" "$dist/Orvanel/logo.dat"
check "nothing went to the 32-bit system folder" \
    test ! -e "$WINEPREFIX/drive_c/windows/syswow64/kestrune.scr"
check "the executable says version $version.0" same "$(resource_version "$system/kestrune.scr")" "$version.0"
check "one uninstall entry: Kestrune $version by Tessaloom" same "$(entries)" "$version Tessaloom"
check "the product's icon is Kestrune's" cmp -s "$(winepath -u "$(product_icon)" 2>/dev/null)" "$root/assets/kestrune.ico"

echo "== The installed saver, /s: the intro finds its logo.dat"
wine "$installed" /s >/dev/null 2>&1 &
saver=$!
found=0
for ((i = 0; i < 40 && !found; ++i)); do
    sleep 0.5
    xwd -root -silent | convert xwd:- "$work/screen.png"
    shows_whole_logo "$work/screen.png" && found=1
done
cp "$work/screen.png" installed_intro.png  # in the test's build folder, to look at
check "the intro shows the whole logo (installed_intro.png)" test "$found" = 1
xdotool key space
check "a key ends the run with exit code 0" wait_for "$saver" 15

echo "== Upgrade to $later_version"
check "msiexec /i /qn of the later release succeeds" run_msiexec /i "$later_msi" /qn
check "one uninstall entry, of $later_version" same "$(entries)" "$later_version Tessaloom"
check "kestrune.scr is the later one" cmp -s "$system/kestrune.scr" "$later_dir/kestrune.scr"
check "the executable says version $later_version.0" \
    same "$(resource_version "$system/kestrune.scr")" "$later_version.0"
check "Orvanel/logo.dat is still beside it" cmp -s "$system/Orvanel/logo.dat" "$dist/Orvanel/logo.dat"

echo "== Downgrade to $version: refused with a message"
wine msiexec /i "$(winepath -w "$msi")" /qb >/dev/null 2>&1 &
installer=$!
message=$(wine "$press_button" "Install Failed" OK 2>/dev/null | tr -d '\r')
sed 's/^/      /' <<<"$message"
check "the message says why" grep -qx "A later version of Kestrune is already installed." <<<"$message"
wait_for "$installer" 30
rc=$?
# msiexec ends with 1603 (fatal error), which Unix sees modulo 256.
check "msiexec fails with 1603" same "$rc" $((1603 % 256))
check "the entry is still $later_version's" same "$(entries)" "$later_version Tessaloom"
check "kestrune.scr is still the later one" cmp -s "$system/kestrune.scr" "$later_dir/kestrune.scr"

echo "== The installed saver, /c: its settings dialog stores the settings"
wine "$installed" /c >/dev/null 2>&1 &
saver=$!
check "the dialog \"Orvanel Screensaver Settings\" comes and takes OK" \
    wine "$press_button" "Orvanel Screensaver Settings" OK
check "OK ends it with exit code 0" wait_for "$saver" 15
check "the settings are stored" has_key "$settings"

echo "== Silent uninstall"
check "msiexec /x /qn succeeds" run_msiexec /x "$later_msi" /qn
check "no uninstall entry" same "$(entries)" ""
check "no product registered" same "$(product_icon)" ""
check "kestrune.scr is gone" test ! -e "$system/kestrune.scr"
check "the Orvanel folder is gone" test ! -e "$system/Orvanel"
check "the settings key is gone" lacks_key "$settings"
check "the company key, left empty, is gone" lacks_key "$company"

echo "$failures failed"
[ "$failures" = 0 ]
