#!/usr/bin/env bash
# Finishes the installer that wixl built with what wixl cannot say:
# - kestrune.scr's row in the File table gets the executable's file version
#   and language, so that Windows Installer's file-versioning rules treat it
#   as the versioned file it is (a later package replaces an earlier copy,
#   whoever put it there), and its MsiFileHash row goes, which only
#   unversioned files carry;
# - the Upgrade row that finds earlier versions includes the package's own
#   version, so that a rebuilt package of the installed version replaces it
#   in place instead of installing a second product beside it.
#   usage: finish-msi.sh MSI VERSION
# VERSION is the product's MAJOR.MINOR.PATCH; the executable's file version
# adds ".0" to it.
set -euo pipefail
msi=$1 version=$2
if [[ ! $version =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
    echo "finish-msi.sh: \"$version\" is not a MAJOR.MINOR.PATCH version" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The executable's version resource says language 0x0409 (1033).
msibuild "$msi" \
    -q "UPDATE File SET Version = '$version.0', Language = '1033' WHERE File = 'kestrune.scr'" \
    -q "DELETE FROM MsiFileHash WHERE File_ = 'kestrune.scr'"

# Attributes of the row with the action property WIX_UPGRADE_DETECTED:
# add 512, msidbUpgradeAttributesVersionMaxInclusive. Tables come as
# tab-separated lines ending in CR LF, after three header lines.
msiinfo export "$msi" Upgrade >"$work/Upgrade.idt"
awk -F'\t' -v OFS='\t' '
    { sub(/\r$/, "") }
    NR > 3 && $7 == "WIX_UPGRADE_DETECTED" {
        if (int($5 / 512) % 2 == 0) $5 += 512
        ++found
    }
    { print $0 "\r" }
    END { exit found == 1 ? 0 : 1 }' "$work/Upgrade.idt" >"$work/new.idt" || {
    echo "finish-msi.sh: $msi has no single upgrade row for earlier versions" >&2
    exit 1
}
mv "$work/new.idt" "$work/Upgrade.idt"
msibuild "$msi" -i "$work/Upgrade.idt"

# The File row now names the version; a query that matched nothing would
# have left it empty.
msiinfo export "$msi" File | tr -d '\r' | awk -F'\t' -v version="$version.0" '
    $1 == "kestrune.scr" && $5 == version && $6 == "1033" { found = 1 }
    END { exit found ? 0 : 1 }' || {
    echo "finish-msi.sh: $msi has no kestrune.scr row to give version $version.0" >&2
    exit 1
}
