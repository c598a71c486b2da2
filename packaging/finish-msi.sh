#!/usr/bin/env bash
# Finishes the installer that wixl built with what wixl cannot say:
# - kestrune.scr's row in the File table gets the executable's file version
#   and language, so that Windows Installer's file-versioning rules treat it
#   as the versioned file it is (a later package replaces an earlier copy,
#   whoever put it there), and its MsiFileHash row goes, which only
#   unversioned files carry;
# - the Upgrade row that only detects a product of the package's own
#   version includes that version, its maximum, so that a rebuilt package
#   of the installed version finds it and replaces it (kestrune.wxs) instead
#   of installing a second product beside it;
# - the Upgrade row that removes earlier versions names the features that
#   removal takes: Kestrune, the product's only one (kestrune.wxs tells why).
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

# Columns: UpgradeCode, VersionMin, VersionMax, Language, Attributes,
# Remove, ActionProperty. Attributes of the row with the action property
# SAME_VERSION_DETECTED: add 512, msidbUpgradeAttributesVersionMaxInclusive;
# Remove of the row WIX_UPGRADE_DETECTED: the feature Kestrune. Tables come
# as tab-separated lines ending in CR LF, after three header lines.
msiinfo export "$msi" Upgrade >"$work/Upgrade.idt"
awk -F'\t' -v OFS='\t' '
    { sub(/\r$/, "") }
    NR > 3 && $7 == "SAME_VERSION_DETECTED" {
        if (int($5 / 512) % 2 == 0) $5 += 512
        ++same
    }
    NR > 3 && $7 == "WIX_UPGRADE_DETECTED" {
        $6 = "Kestrune"
        ++earlier
    }
    { print $0 "\r" }
    END { exit same == 1 && earlier == 1 ? 0 : 1 }' "$work/Upgrade.idt" >"$work/new.idt" || {
    echo "finish-msi.sh: $msi has not one upgrade row for its own version and one for earlier ones" >&2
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
