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
#   build-cross/ARCH/gtest  GoogleTest built for ARCH   tools/cross-test.sh
#   build-cross/ARCH/rules  the rules tests for ARCH    tools/cross-test.sh ARCH
#   build-cross/ARCH/game   the same with the game and its window tests
#                                                       tools/cross-test.sh --game ARCH
# ARCH is an architecture of cmake/cross/. A build-cross tree of the project
# builds its architecture's GoogleTest tree first. CORVALE_JOBS sets how many
# compilers run at once (default: one for each core).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
jobs=${CORVALE_JOBS:-$(nproc)}
tree=${1:-}
[ $# -gt 0 ] && shift
# Every tree but the player's compiles its libraries in batches (CORVALE_UNITY):
# about a third less compiling; the player's tree compiles each file on its own.
options=(-DCORVALE_WERROR=ON -DCORVALE_UNITY=ON)
case $tree in
  # A player's newer compiler may warn where this one does not: that must not stop the game.
  build-play) options=(-DCORVALE_WERROR=OFF -DCORVALE_UNITY=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
                       -DCORVALE_BUILD_TESTS=OFF -DCORVALE_BUILD_BENCH=OFF) ;;
  build) options+=(-DCORVALE_SANITIZE=OFF -DCORVALE_BUILD_TESTS=ON -DCORVALE_BUILD_BENCH=ON) ;;
  # -O1, as the sanitizers' own advice has it: it compiles about a third faster
  # than -O2 and optimises less of a fault away.
  build-asan) options+=(-DCORVALE_SANITIZE=ON -DCORVALE_BUILD_TESTS=ON -DCORVALE_BUILD_BENCH=ON
                        -DCMAKE_BUILD_TYPE=RelWithDebInfo
                        -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG") ;;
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
  build-cross/*/gtest | build-cross/*/rules | build-cross/*/game)
    arch=${tree#build-cross/}
    arch=${arch%/*}
    toolchain="$top/cmake/cross/$arch.cmake"
    grep -qs "^set(CORVALE_CROSS_TRIPLET " "$toolchain" ||
      { echo "no cmake/cross/$arch.cmake to cross-build for $arch" >&2; exit 2; }
    case $tree in
      */gtest)
        # GoogleTest as Debian ships it (libgtest-dev is built from the same
        # sources), installed into its tree; built again only when the
        # googletest package changes. It is only the harness, not what is
        # tested: -O1 without debug information builds it in less than half
        # the time of -O2 -g.
        build="$top/$tree" version=$(dpkg-query -W -f='${Version}' googletest)
        [ "$(cat "$build/installed/googletest-version" 2>/dev/null)" = "$version" ] && exit 0
        rm -rf "$build"
        cmake -S /usr/src/googletest -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
          -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O1 -DCMAKE_INSTALL_PREFIX="$build/installed" \
          -DBUILD_GMOCK=OFF >/dev/null
        cmake --build "$build" -j "$jobs" >/dev/null
        cmake --install "$build" >/dev/null
        echo "$version" >"$build/installed/googletest-version"
        exit 0 ;;
      */rules) ui=OFF ;;
      */game) ui=ON ;;
    esac
    "$0" "build-cross/$arch/gtest"
    # -O2, as the machine's own trees, but without debug information, which
    # nothing reads there and which costs a sixth of each compile.
    options+=(-DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH=/usr
              -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG"
              -DCORVALE_BUILD_UI=$ui -DCORVALE_BUILD_TESTS=ON -DCORVALE_BUILD_BENCH=OFF
              -DGTest_DIR="$top/build-cross/$arch/gtest/installed/lib/cmake/GTest") ;;
  *) echo "usage: $0 build-play|build|build-asan|build-bench|build-pkg[-ARCH]|build-fuzz|build-cross/ARCH/{gtest,rules,game}" \
          "[TARGET ...]" >&2
     exit 2 ;;
esac
targets=()
for target in "$@"; do targets+=(--target "$target"); done
cmake -S "$top" -B "$top/$tree" "${options[@]}" >/dev/null
cmake --build "$top/$tree" -j "$jobs" "${targets[@]}"
