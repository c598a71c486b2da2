#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and `make run` need,
# and gives apt the deb-src entry that the libjpeg-turbo cross build uses.
# Does nothing for what is already there. Uses sudo when not run as root.
set -euo pipefail

packages=(
  cmake make ninja-build ccache g++ clang libclang-rt-14-dev clang-format-14
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 nasm dpkg-dev
  googletest libjpeg62-turbo-dev libjpeg-turbo-progs wixl msitools osslsigncode openssl
  wine wine64 xvfb xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils xdotool x11-apps
  imagemagick file tesseract-ocr tesseract-ocr-eng
)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# One query for all of them: a package dpkg does not know counts as missing.
installed=" $({ dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "${packages[@]}" 2>/dev/null || true; } |
  awk '$1 == "ii" { printf "%s ", $2 }')"
missing=()
for p in "${packages[@]}"; do
  [[ $installed == *" $p "* ]] || missing+=("$p")
done

# Source stanzas: copy the machine's own Debian stanzas with Types: deb-src,
# so that no package host is written into this project.
srcfile=/etc/apt/sources.list.d/kestrune-src.sources
need_src=0
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  need_src=1
fi

if [ "$need_src" -eq 1 ]; then
  tmp=$(mktemp)
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -e 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$tmp"
  elif [ -f /etc/apt/sources.list ]; then
    grep '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' >"$tmp"
    srcfile=/etc/apt/sources.list.d/kestrune-src.list
  fi
  if [ -s "$tmp" ]; then as_root install -m 644 "$tmp" "$srcfile"; fi
  rm -f "$tmp"
fi

if [ "${#missing[@]}" -gt 0 ] || [ "$need_src" -eq 1 ]; then
  as_root apt-get update -q
fi
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
