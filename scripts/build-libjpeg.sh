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

# ccache, where installed, as for the project's own builds: paths below the
# source folder count relative to it, so that another clone's build hits.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER="env;CCACHE_BASEDIR=$work;ccache")
fi

cmake -S "$work/src" -B "$work/build" "${launcher[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF \
  -DREQUIRE_SIMD=ON >"$work/configure.log"
cmake --build "$work/build" -j"$(nproc)" >"$work/build.log"
cmake --install "$work/build" >/dev/null
touch "$prefix/.built"
echo "libjpeg-turbo built into $prefix"
