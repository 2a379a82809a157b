#!/usr/bin/env bash
# Builds the Debian package in build-pkg/ (tools/build.sh build-pkg: Debian's own
# hardening flags, stripped as Debian strips, the game in /usr/games).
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

tree=build-pkg lists=(build test)
if [ "$arch" != "$native" ]; then
  [ -f "$top/cmake/cross/$arch.cmake" ] || { echo "no cmake/cross/$arch.cmake to cross-build for $arch" >&2; exit 2; }
  tree=build-pkg-$arch lists+=(cross "cross-$arch")
fi
build="$top/$tree"
"$top/tools/install-deps.sh" "${lists[@]}"

"$top/tools/build.sh" "$tree" corvale package_docs
rm -f "$build"/corvale_*.deb
(cd "$build" && "$top/tools/for-arch.sh" "$arch" cpack -G DEB >/dev/null)
debs=("$build"/corvale_*_"$arch".deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one corvale .deb for $arch, got: ${debs[*]}" >&2; exit 1; }
echo "built ${debs[0]}"

if [ -n "$install" ]; then
  . "$top/tools/apt.sh"
  apt_get install -y --no-install-recommends "${debs[0]}"
fi
