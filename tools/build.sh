#!/usr/bin/env bash
# Configures and builds one of the project's build trees. Each tree has one set
# of options, given here and nowhere else, so a tree that several scripts use
# is built once, and a tree made otherwise is brought in line.
#   tools/build.sh TREE [TARGET ...]     (no target: all of it)
#   build-play   the game alone, for a player           tools/play.sh
#   build        the tests and benchmarks               tools/test.sh
#   build-asan   the same under ASan and UBSan          tools/test.sh --sanitize, the soak
#   build-bench  Release, for the measurement           .ci/steps/30-bench.sh
#   build-pkg    Release with Debian's hardening flags, to /usr/games, for the package
#                                                       tools/build-deb.sh, tools/screenshot.sh
#   build-pkg-ARCH  the same cross-built for ARCH       tools/build-deb.sh --arch ARCH
#   build-fuzz   the fuzz targets: clang, libFuzzer, ASan and UBSan, the rules only
#                                                       fuzz/run.sh, .ci/steps/10-fuzz.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tree=${1:-}
[ $# -gt 0 ] && shift
options=(-DCORVALE_WERROR=ON)
case $tree in
  # A player's newer compiler may warn where this one does not: that must not stop the game.
  build-play) options=(-DCORVALE_WERROR=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
                       -DCORVALE_BUILD_TESTS=OFF -DCORVALE_BUILD_BENCH=OFF) ;;
  build) options+=(-DCORVALE_SANITIZE=OFF -DCORVALE_BUILD_TESTS=ON -DCORVALE_BUILD_BENCH=ON) ;;
  build-asan) options+=(-DCORVALE_SANITIZE=ON -DCORVALE_BUILD_TESTS=ON -DCORVALE_BUILD_BENCH=ON) ;;
  build-bench) options+=(-DCMAKE_BUILD_TYPE=Release) ;;
  # -O2 -g with assertions: the game fuzzer ran about a sixth more games a second than at -O1.
  build-fuzz) options+=(-DCMAKE_CXX_COMPILER=clang++ -DCORVALE_FUZZ=ON -DCMAKE_BUILD_TYPE=None
                        -DCMAKE_CXX_FLAGS="-O2 -g" -DCORVALE_BUILD_UI=OFF
                        -DCORVALE_BUILD_TESTS=OFF -DCORVALE_BUILD_BENCH=OFF) ;;
  build-pkg | build-pkg-*)
    # Fortify, stack protector, PIE, relro and bind-now; stripped as Debian strips.
    # build-pkg-ARCH is cross-built for ARCH (cmake/cross/ARCH.cmake), with its flags.
    arch=$(dpkg --print-architecture)
    if [ "$tree" != build-pkg ]; then
      arch=${tree#build-pkg-}
      options+=(-DCMAKE_TOOLCHAIN_FILE="$top/cmake/cross/$arch.cmake" -DQT_HOST_PATH=/usr)
    fi
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    flags() { "$top/tools/for-arch.sh" "$arch" dpkg-buildflags --get "$1"; }
    options+=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DCORVALE_INSTALL_BINDIR=games
              -DCORVALE_BUILD_TESTS=OFF -DCORVALE_BUILD_BENCH=OFF -DCORVALE_DEB=ON
              -DCMAKE_CXX_FLAGS="$(flags CXXFLAGS) $(flags CPPFLAGS)"
              -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)"
              -DCMAKE_STRIP="$top/packaging/strip.sh" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON) ;;
  *) echo "usage: $0 build-play|build|build-asan|build-bench|build-pkg[-ARCH]|build-fuzz [TARGET ...]" >&2
     exit 2 ;;
esac
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake -S "$top" -B "$top/$tree" "${options[@]}" >/dev/null
cmake --build "$top/$tree" -j "$(nproc)" "${targets[@]}"
