#!/usr/bin/env bash
# Builds the Debian package with Debian's own hardening flags (fortify, stack
# protector, PIE, relro and bind-now), stripped as Debian strips.
#   tools/build-deb.sh               build build-pkg/corvale_VERSION_ARCH.deb for this machine
#   tools/build-deb.sh --arch arm64  cross-build build-pkg-arm64/corvale_VERSION_arm64.deb
#   tools/build-deb.sh --install     ... and install it with apt (through sudo when not root)
# --arch takes an architecture of cmake/cross/ and installs its lists
# (tools/deps/cross.txt, cross-ARCH.txt); the flags, the strip and the
# package's Depends (dpkg-shlibdeps) are then that architecture's.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
native=$(dpkg --print-architecture)
arch=$native install=""
while [ $# -gt 0 ]; do
  case $1 in
    --arch) arch=${2:?--arch needs an architecture}; shift 2 ;;
    --install) install=1; shift ;;
    *) echo "usage: $0 [--arch ARCH] [--install]" >&2; exit 2 ;;
  esac
done

build="$top/build-pkg" lists=(build test) cross=()
if [ "$arch" != "$native" ]; then
  toolchain="$top/cmake/cross/$arch.cmake"
  [ -f "$toolchain" ] || { echo "no $toolchain to cross-build for $arch" >&2; exit 2; }
  build="$top/build-pkg-$arch" lists+=(cross "cross-$arch")
  cross=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH=/usr)
fi
"$top/tools/install-deps.sh" "${lists[@]}"

# Runs a command as dpkg's tools see a build for $arch: dpkg-buildflags picks
# that architecture's flags, dpkg-shlibdeps (run by cpack) reads its libraries
# and their symbols files, and packaging/strip.sh takes its strip.
triplet=$(dpkg-architecture -a "$arch" -qDEB_HOST_GNU_TYPE 2>/dev/null)
for_arch() { CC="$triplet-gcc" dpkg-architecture -a "$arch" -c "$@"; }

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(for_arch dpkg-buildflags --get CXXFLAGS) $(for_arch dpkg-buildflags --get CPPFLAGS)"
ldflags=$(for_arch dpkg-buildflags --get LDFLAGS)
# The flags are given each time, so that a build folder made otherwise is brought in line.
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVALE_WERROR=ON -DCMAKE_INSTALL_PREFIX=/usr \
  -DCORVALE_BUILD_TESTS=OFF -DCORVALE_BUILD_BENCH=OFF -DCORVALE_INSTALL_BINDIR=games \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" "${cross[@]}" \
  -DCMAKE_STRIP="$top/packaging/strip.sh" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target corvale package_docs
rm -f "$build"/corvale_*.deb
(cd "$build" && for_arch cpack -G DEB >/dev/null)
debs=("$build"/corvale_*_"$arch".deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one corvale .deb for $arch, got: ${debs[*]}" >&2; exit 1; }
echo "built ${debs[0]}"

if [ -n "$install" ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get install -y --no-install-recommends "${debs[0]}"
fi
