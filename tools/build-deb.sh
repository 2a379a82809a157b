#!/usr/bin/env bash
# Builds the Debian package in build-pkg/ (tools/build.sh build-pkg: Debian's own
# hardening flags, stripped as Debian strips, the game in /usr/games).
#   tools/build-deb.sh            build build-pkg/corvale_VERSION_ARCH.deb
#   tools/build-deb.sh --install  ... and install it with apt (through sudo when not root)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-pkg"
"$top/tools/install-deps.sh" build test

"$top/tools/build.sh" build-pkg corvale package_docs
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
