#!/usr/bin/env bash
# Signs files in place with Authenticode (osslsigncode, SHA-256): the
# release's kestrune.scr and its installer.
#   KESTRUNE_SIGN_PFX            the PKCS#12 file with the certificate and its key
#   KESTRUNE_SIGN_PASSWORD_FILE  a file that holds its password; unset or
#                                empty: the key has none
#   KESTRUNE_TIMESTAMP_URL       when set, an RFC 3161 server whose timestamp
#                                the signatures carry
# osslsigncode reads the password from its file itself: it is on no command
# line and in no log.
#   usage: sign.sh FILE...
set -euo pipefail
if [ -z "${KESTRUNE_SIGN_PFX:-}" ]; then
    echo "sign.sh: KESTRUNE_SIGN_PFX names no certificate" >&2
    exit 1
fi
options=(-pkcs12 "$KESTRUNE_SIGN_PFX" -h sha256 -n Kestrune)
if [ -n "${KESTRUNE_SIGN_PASSWORD_FILE:-}" ]; then options+=(-readpass "$KESTRUNE_SIGN_PASSWORD_FILE"); fi
if [ -n "${KESTRUNE_TIMESTAMP_URL:-}" ]; then options+=(-ts "$KESTRUNE_TIMESTAMP_URL"); fi

for file in "$@"; do
    signed=$file.signing
    if ! osslsigncode sign "${options[@]}" -in "$file" -out "$signed" >"$signed.log" 2>&1; then
        cat "$signed.log" >&2
        rm -f "$signed" "$signed.log"
        echo "sign.sh: could not sign $file" >&2
        exit 1
    fi
    rm -f "$signed.log"
    mv "$signed" "$file"
    echo "Signed $file"
done
