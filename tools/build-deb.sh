#!/usr/bin/env bash
# Builds the Debian package in build-pkg/ with Debian's own hardening flags
# (fortify, stack protector, PIE, relro and bind-now), stripped as Debian strips.
#   tools/build-deb.sh            build build-pkg/corvale_VERSION_ARCH.deb
#   tools/build-deb.sh --install  ... and install it with apt (through sudo when not root)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-pkg"
"$top/tools/install-deps.sh" build test

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)
# The flags are given each time, so that a build folder made otherwise is brought in line.
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVALE_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr \
  -DCORVALE_BUILD_TESTS=OFF -DCORVALE_BUILD_BENCH=OFF -DCORVALE_INSTALL_BINDIR=games \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_STRIP="$top/packaging/strip.sh" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target corvale package_docs
rm -f "$build"/corvale_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/corvale_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one corvale .deb, got: ${debs[*]}" >&2; exit 1; }
echo "built ${debs[0]}"

if [ "${1:-}" = "--install" ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y --no-install-recommends "${debs[0]}"
fi
