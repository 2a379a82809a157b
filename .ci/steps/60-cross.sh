#!/usr/bin/env bash
# Other Debian architectures, built with Debian's cross compilers and run
# under qemu-user: the rules tests on each one below; on arm64 also the game,
# its window tests (offscreen) and its start-up on Xvfb, and its package,
# built, linted, its Depends resolved against arm64's archive and the
# packaged game started. arm64 is added to dpkg's architectures for its Qt
# (tools/deps/cross-arm64.txt), and stays added; see docs/architectures.md.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
start=$SECONDS
bash "$top/tools/cross-test.sh" --game arm64
bash "$top/tools/cross-test.sh" armhf armel s390x ppc64el i386 mips64el

bash "$top/tools/build-deb.sh" --arch arm64
debs=("$top"/build-pkg-arm64/corvale_*_arm64.deb)
deb=${debs[0]}
bash "$top/packaging/check-deb.sh" "$deb"
# apt resolves the package's Depends among arm64's packages without installing anything.
apt-get -q -s install --no-install-recommends "$deb" | grep '^Inst corvale:arm64 ' \
  || { echo "apt cannot resolve the Depends of $deb for arm64" >&2; exit 1; }

# The packaged game itself, unpacked beside the build and started under qemu.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
PYTHONPATH="$top/pylib" /usr/bin/python3 "$top/tests/ui/e2e_xvfb.py" --first-box-within 60 \
  --run-with "$(cmake -DARCH=arm64 -P "$top/cmake/cross/emulator.cmake")" "$unpacked/usr/games/corvale"
echo "cross: every architecture passed, arm64 packaged and started, in $((SECONDS - start)) s"
