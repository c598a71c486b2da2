#!/usr/bin/env bash
# Cross-builds libjpeg-turbo for 64-bit Windows from Debian's source package,
# with its SIMD code, into a build-local prefix. Skipped once built.
#   usage: build-libjpeg.sh PREFIX
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
prefix=${1:?prefix}
[ -f "$prefix/.built" ] && exit 0

work=$(dirname "$prefix")/libjpeg-turbo-src
rm -rf "$work" && mkdir -p "$work"
( cd "$work" && apt-get source --download-only libjpeg-turbo >/dev/null )
dsc=$(ls "$work"/libjpeg-turbo_*.dsc | head -n 1)
( cd "$work" && dpkg-source --no-check -x "$(basename "$dsc")" src >/dev/null )

cmake -S "$work/src" -B "$work/build" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
  -DREQUIRE_SIMD=ON >"$work/configure.log"
cmake --build "$work/build" -j"$(nproc)" >"$work/build.log"
cmake --install "$work/build" >/dev/null
touch "$prefix/.built"
echo "libjpeg-turbo built into $prefix"
