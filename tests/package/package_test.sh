#!/usr/bin/env bash
# The installer and the zip as a Windows user and an administrator meet
# them, under Wine in the project's prefix: the zip's three files; the
# installer's tables; a silent install into the 64-bit system folder with
# its uninstall entry; the installed saver's intro and settings dialog; the
# same version installed again; an upgrade to a later release that keeps the
# stored settings; a refused downgrade; an uninstall that leaves nothing
# behind; and signed copies of the saver and the installer, with a
# throwaway certificate. The prefix is left as found, also when a step fails.
#   usage: package_test.sh DIST VERSION LATER_DIR LATER_VERSION REBUILT_DIR PRESS_BUTTON
# DIST holds kestrune.scr, Orvanel/ and the packages of VERSION; LATER_DIR
# the kestrune.scr, Orvanel/about.html and the installer of LATER_VERSION;
# REBUILT_DIR another build of VERSION's installer, with a web address, and
# the kestrune.scr it holds: of the same version, other bytes.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/wine-env.sh"
"$root/scripts/wine-prefix.sh"

dist=$1 version=$2 later_dir=$3 later_version=$4 rebuilt_dir=$5 press_button=$6
msi=$dist/kestrune-$version-x64.msi
zip=$dist/kestrune-$version-x64.zip
later_msi=$later_dir/kestrune-$later_version-x64.msi
rebuilt_msi=$rebuilt_dir/kestrune-$version-x64.msi
system=$WINEPREFIX/drive_c/windows/system32
installed='C:\windows\system32\kestrune.scr'
company='HKLM\SOFTWARE\Tessaloom'
settings="$company\\Orvanel"
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
work=$(mktemp -d)

# The machine's patience (tests/support/waits.h): the waits for something
# to happen are scaled by it.
patience=${KESTRUNE_TEST_PATIENCE:-1}
if ! awk -v p="$patience" 'BEGIN { exit !(p == p + 0 && p > 0) }'; then
    echo "KESTRUNE_TEST_PATIENCE=$patience is not a number above 0"
    exit 2
fi
within() { awk -v s="$1" -v p="$patience" 'BEGIN { printf "%d", s * p + 0.5 }'; }  # within SECONDS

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

not() { ! "$@"; }
not_in() { [[ $2 != *"$1"* ]]; }  # not_in NEEDLE TEXT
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
entry_value() { values_of_kestrune "$uninstall" DisplayName "$1"; }  # entry_value NAME
# The product codes of the uninstall entries of Kestrune.
product_codes() {
    wine reg query "$uninstall" /s 2>/dev/null | tr -d '\r' | awk -F'    ' '
        /^HKEY_/ { key = $0; sub(/.*\\/, "", key) }
        $2 == "DisplayName" && $4 == "Kestrune" { print key }'
}
stored_settings() { wine reg query "$settings" 2>/dev/null | tr -d '\r'; }

# A table of an installer, one row a line with tab-separated columns.
msi_rows() { msiinfo export "$1" "$2" | tr -d '\r' | tail -n +4; }  # msi_rows MSI TABLE
msi_property() { msi_rows "$1" Property | awk -F'\t' -v name="$2" '$1 == name { print $2 }'; }
# What breaks ICE61's rules for the Upgrade table of an installer, one
# finding a line. Its columns: UpgradeCode, VersionMin, VersionMax,
# Language, Attributes, Remove, ActionProperty. A row that removes what it
# finds (no OnlyDetect, 2) must end below the package's own version, or at it
# without VersionMaxInclusive (512); each row's ActionProperty is its own, a
# public property and a secure one; VersionMax is not below VersionMin.
# Windows Installer compares the first three fields of a version.
ice61_findings() {  # ice61_findings MSI
    msi_rows "$1" Upgrade | awk -F'\t' -v version="$(msi_property "$1" ProductVersion)" \
        -v secure=";$(msi_property "$1" SecureCustomProperties);" '
        function compare(a, b,  x, y, i) {
            split(a, x, ".")
            split(b, y, ".")
            for (i = 1; i <= 3; ++i)
                if (x[i] + 0 != y[i] + 0) return x[i] + 0 < y[i] + 0 ? -1 : 1
            return 0
        }
        {
            property = $7
            if (seen[property]++) print property ": in more than one row"
            if (property ~ /[a-z]/) print property ": not a public property"
            if (index(secure, ";" property ";") == 0) print property ": not a secure custom property"
            if ($2 != "" && $3 != "" && compare($3, $2) < 0) print property ": VersionMax below VersionMin"
            if (int($5 / 2) % 2 == 0) {
                if ($3 == "") print property ": removes every later version"
                else if (compare($3, version) > 0 || (compare($3, version) == 0 && int($5 / 512) % 2))
                    print property ": removes version " version " itself"
            }
        }'
}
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

# Runs a saver with /s and waits up to 20 seconds (within) for the intro to
# show the whole logo; a key then ends the run, which must end with exit
# code 0. The last screenshot is left in SHOT, and named in the evidence of
# the run.
intro_shows_logo() {  # intro_shows_logo SAVER SHOT
    local saver found=0 i tries
    tries=$((2 * $(within 20)))
    wine "$1" /s >/dev/null 2>&1 &
    saver=$!
    # Looked at as the X server gives it; only the last is written as SHOT.
    for ((i = 0; i < tries && !found; ++i)); do
        sleep 0.5
        xwd -root -silent >"$2.xwd"
        shows_whole_logo "$2.xwd" && found=1
    done
    convert "$2.xwd" "$2"
    rm -f "$2.xwd"
    [ -z "${KESTRUNE_EVIDENCE:-}" ] || echo "$PWD/$2" >>"$KESTRUNE_EVIDENCE/saved.txt"
    [ "$found" = 1 ] || echo "      the whole logo did not show"
    xdotool key space
    wait_for "$saver" 15 || { echo "      the run did not end with exit code 0 after a key"; return 1; }
    [ "$found" = 1 ]
}

# Waits up to the given seconds (within) for a background program to end;
# its exit code, or 124 when it still runs (and is then ended).
wait_for() {  # wait_for PID SECONDS
    local i tenths
    tenths=$((10 * $(within "$2")))
    for ((i = 0; i < tenths; ++i)); do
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
    run_msiexec /x "$rebuilt_msi" /qn
    run_msiexec /x "$msi" /qn
    [ -f "$work/signed/kestrune.msi" ] && run_msiexec /x "$work/signed/kestrune.msi" /qn
    wine reg delete "$company" /f >/dev/null 2>&1
    [ "$had_company" = 1 ] && wine reg import "$work/company.reg" >/dev/null 2>&1
    rm -rf "$work"
}
trap restore EXIT

echo "== The zip: kestrune.scr, Orvanel/logo.dat and Orvanel/about.html, nothing else"
check "the zip is there" test -f "$zip"
check "it lists exactly the three files" \
    same "$(cmake -E tar tf "$zip" | sort | tr '\n' ' ')" "Orvanel/about.html Orvanel/logo.dat kestrune.scr "
mkdir "$work/zip" && (cd "$work/zip" && cmake -E tar xf "$zip")
check "its kestrune.scr is the built one" cmp -s "$work/zip/kestrune.scr" "$dist/kestrune.scr"
check "its Orvanel/logo.dat is the built one" cmp -s "$work/zip/Orvanel/logo.dat" "$dist/Orvanel/logo.dat"
check "its Orvanel/about.html is the built one" cmp -s "$work/zip/Orvanel/about.html" "$dist/Orvanel/about.html"

echo "== The installer's tables"
# File: File, Component_, FileName, FileSize, Version, Language, ...
check "kestrune.scr's file version is the executable's, language 1033" \
    same "$(msi_rows "$msi" File | awk -F'\t' '$1 == "kestrune.scr" { print $5, $6 }')" \
    "$(resource_version "$dist/kestrune.scr") 1033"
check "only the unversioned files have a hash row" \
    same "$(msi_rows "$msi" MsiFileHash | cut -f1 | sort | tr '\n' ' ')" "about.html logo.dat "
check "the Upgrade table keeps ICE61's rules" same "$(ice61_findings "$msi")" ""
check "ARPNOMODIFY is 1" same "$(msi_property "$msi" ARPNOMODIFY)" 1
check "the launch condition refuses 32-bit Windows" \
    grep -qxF "$(printf 'VersionNT64\tKestrune needs 64-bit Windows.')" <(msi_rows "$msi" LaunchCondition)
check "the rebuilt installer names its web address" \
    same "$(msi_property "$rebuilt_msi" ARPURLINFOABOUT)" "https://kestrune.example/"

echo "== Silent install of $version"
check "msiexec /i /qn succeeds" run_msiexec /i "$msi" /qn
check "kestrune.scr is in the 64-bit system folder" cmp -s "$system/kestrune.scr" "$dist/kestrune.scr"
check "Orvanel/logo.dat is beside it" cmp -s "$system/Orvanel/logo.dat" "$dist/Orvanel/logo.dat"
check "and the about page, Orvanel/about.html" cmp -s "$system/Orvanel/about.html" "$dist/Orvanel/about.html"
check "nothing went to the 32-bit system folder" \
    test ! -e "$WINEPREFIX/drive_c/windows/syswow64/kestrune.scr"
check "the executable says version $version.0" same "$(resource_version "$system/kestrune.scr")" "$version.0"
check "one uninstall entry: Kestrune $version by Tessaloom" same "$(entries)" "$version Tessaloom"
check "the product's icon is Kestrune's" cmp -s "$(winepath -u "$(product_icon)" 2>/dev/null)" "$root/assets/kestrune.ico"
check "the entry offers no Change" same "$(entry_value NoModify)" 0x1

echo "== The installed saver, /s: the intro finds its logo.dat"
# The screenshot stays in the test's build folder, to look at.
check "the intro shows the whole logo (installed_intro.png), a key ends it" \
    intro_shows_logo "$installed" installed_intro.png

echo "== The installed saver, /c: its settings dialog stores the settings"
wine "$installed" /c >/dev/null 2>&1 &
saver=$!
check "the dialog \"Orvanel Screensaver Settings\" comes and takes OK" \
    wine "$press_button" "Orvanel Screensaver Settings" OK
check "OK ends it with exit code 0" wait_for "$saver" 15
check "the settings are stored" has_key "$settings"
stored=$(stored_settings)

echo "== The same version again: one entry"
code=$(product_codes)
check "msiexec /i /qn of the same installer succeeds" run_msiexec /i "$msi" /qn
check "one entry, the same product" same "$(product_codes)" "$code"
check "the rebuilt installer's kestrune.scr says version $version.0 too" \
    same "$(resource_version "$rebuilt_dir/kestrune.scr")" "$version.0"
check "and is not the release's" not cmp -s "$rebuilt_dir/kestrune.scr" "$dist/kestrune.scr"
check "msiexec /i /qn of a rebuilt installer of $version succeeds" run_msiexec /i "$rebuilt_msi" /qn
check "one entry, the rebuilt one's" same "$(product_codes)" "$(msi_property "$rebuilt_msi" ProductCode)"
check "of $version" same "$(entries)" "$version Tessaloom"
check "it names the rebuilt installer's web address" same "$(entry_value URLInfoAbout)" "https://kestrune.example/"
check "kestrune.scr is the rebuilt one" cmp -s "$system/kestrune.scr" "$rebuilt_dir/kestrune.scr"
check "the stored settings are kept" same "$(stored_settings)" "$stored"

echo "== Upgrade to $later_version"
check "msiexec /i /qn of the later release succeeds" run_msiexec /i "$later_msi" /qn
check "one uninstall entry, of $later_version" same "$(entries)" "$later_version Tessaloom"
check "kestrune.scr is the later one" cmp -s "$system/kestrune.scr" "$later_dir/kestrune.scr"
check "the executable says version $later_version.0" \
    same "$(resource_version "$system/kestrune.scr")" "$later_version.0"
check "Orvanel/logo.dat is still beside it" cmp -s "$system/Orvanel/logo.dat" "$dist/Orvanel/logo.dat"
check "the about page is the later one's" cmp -s "$system/Orvanel/about.html" "$later_dir/Orvanel/about.html"
check "the stored settings are kept" same "$(stored_settings)" "$stored"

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

echo "== Silent uninstall"
check "msiexec /x /qn succeeds" run_msiexec /x "$later_msi" /qn
check "no uninstall entry" same "$(entries)" ""
check "no product registered" same "$(product_icon)" ""
check "kestrune.scr is gone" test ! -e "$system/kestrune.scr"
check "the Orvanel folder is gone" test ! -e "$system/Orvanel"
check "the settings key is gone" lacks_key "$settings"
check "the company key, left empty, is gone" lacks_key "$company"

echo "== Signed copies, with a throwaway certificate"
mkdir -p "$work/signed/Orvanel" "$work/cert"
printf '%s' "pw-$RANDOM$RANDOM" >"$work/cert/password"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Kestrune test signer" \
    -keyout "$work/cert/key.pem" -out "$work/cert/cert.pem" >/dev/null 2>&1
openssl pkcs12 -export -inkey "$work/cert/key.pem" -in "$work/cert/cert.pem" \
    -passout file:"$work/cert/password" -out "$work/cert/signer.pfx"
cp "$dist/kestrune.scr" "$work/signed/"
cp "$dist/Orvanel/logo.dat" "$work/signed/Orvanel/"
cp "$msi" "$work/signed/kestrune.msi"
signing=$(KESTRUNE_SIGN_PFX="$work/cert/signer.pfx" KESTRUNE_SIGN_PASSWORD_FILE="$work/cert/password" \
    "$root/scripts/sign.sh" "$work/signed/kestrune.scr" "$work/signed/kestrune.msi" 2>&1)
sed 's/^/      /' <<<"$signing"
check "sign.sh signs both" same "$(grep -c '^Signed ' <<<"$signing")" 2
check "and says nothing of the password" not_in "$(cat "$work/cert/password")" "$signing"
verify() { osslsigncode verify -CAfile "$work/cert/cert.pem" -in "$1" >/dev/null 2>&1; }
check "osslsigncode verify accepts the signed kestrune.scr" verify "$work/signed/kestrune.scr"
check "and the signed installer" verify "$work/signed/kestrune.msi"
check "and refuses the unsigned one" not verify "$dist/kestrune.scr"
check "the signed saver's intro shows the whole logo (signed_intro.png), a key ends it" \
    intro_shows_logo "$work/signed/kestrune.scr" signed_intro.png
check "the signed installer installs" run_msiexec /i "$work/signed/kestrune.msi" /qn
check "one uninstall entry: Kestrune $version" same "$(entries)" "$version Tessaloom"
check "kestrune.scr is in the 64-bit system folder" cmp -s "$system/kestrune.scr" "$dist/kestrune.scr"
check "the signed installer uninstalls" run_msiexec /x "$work/signed/kestrune.msi" /qn
check "no uninstall entry" same "$(entries)" ""
check "kestrune.scr is gone" test ! -e "$system/kestrune.scr"

echo "$failures failed"
[ "$failures" = 0 ]
