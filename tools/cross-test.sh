#!/usr/bin/env bash
# Builds the rules tests for other Debian architectures with Debian's cross
# compilers, warnings as errors, and runs them under qemu-user through ctest.
#   tools/cross-test.sh arm64 [armhf ...]    the architectures named
#   tools/cross-test.sh all                   every one in cmake/cross/
#   tools/cross-test.sh --game arm64          ... with the windows and their tests too
# --game also builds the game and its window tests against that architecture's
# own Qt, which it installs from Debian after `dpkg --add-architecture`
# (tools/deps/cross-ARCH.txt); the window tests run offscreen under qemu, and
# the game's start-up on Xvfb through a qemu prefix.
# Each architecture builds in build-cross/ARCH/: GoogleTest from Debian's own
# sources (once, again when the googletest package changes), then the project.
# Prints each stage's time; any build error or failing test fails the script.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
known=$(cd "$top/cmake/cross" && ls ./*.cmake | sed -e 's|^\./||' -e 's|\.cmake$||' | grep -vxE 'linux|emulator')

game=OFF
arches=()
for arg in "$@"; do
  case $arg in
    --game) game=ON ;;
    all) mapfile -t -O "${#arches[@]}" arches <<<"$known" ;;
    -*) echo "unknown option $arg" >&2; exit 2 ;;
    *) grep -qx -- "$arg" <<<"$known" || { echo "no cmake/cross/$arg.cmake; known: $(echo $known)" >&2; exit 2; }
       arches+=("$arg") ;;
  esac
done
[ ${#arches[@]} -gt 0 ] || { echo "usage: $0 [--game] ARCH... | all   (ARCH: $(echo $known))" >&2; exit 2; }

lists=(build cross)
if [ "$game" = ON ]; then
  lists+=(test)
  for arch in "${arches[@]}"; do
    [ -f "$top/tools/deps/cross-$arch.txt" ] || { echo "--game: no tools/deps/cross-$arch.txt" >&2; exit 2; }
    lists+=("cross-$arch")
  done
fi
# Runs a stage and prints its time; its status is the stage's.
timed() {
  local what=$1 start=$SECONDS status=0
  shift
  "$@" || status=$?
  echo "cross-test: $what in $((SECONDS - start)) s$([ $status -eq 0 ] || echo ", FAILED ($status)")"
  return $status
}
timed "installs" "$top/tools/install-deps.sh" "${lists[@]}"

jobs=$(( $(nproc) < 2 ? $(nproc) : 2 ))
gtest_version=$(dpkg-query -W -f='${Version}' googletest)

# GoogleTest as Debian ships it (libgtest-dev is built from the same sources),
# installed into a prefix of the architecture's own.
build_gtest() {
  local arch=$1 dir=$2
  local stamp="$dir/gtest/googletest-version"
  [ "$(cat "$stamp" 2>/dev/null)" = "$gtest_version" ] && return
  rm -rf "$dir/gtest" "$dir/gtest-build"
  cmake -S /usr/src/googletest -B "$dir/gtest-build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$top/cmake/cross/$arch.cmake" -DCMAKE_INSTALL_PREFIX="$dir/gtest" \
    -DBUILD_GMOCK=OFF >/dev/null &&
    cmake --build "$dir/gtest-build" -j "$jobs" >/dev/null &&
    cmake --install "$dir/gtest-build" >/dev/null &&
    echo "$gtest_version" >"$stamp"
}

build_project() {
  local arch=$1 dir=$2
  cmake -S "$top" -B "$dir/corvale" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/cross/$arch.cmake" \
    -DCORVALE_WERROR=ON -DCORVALE_BUILD_TESTS=ON -DCORVALE_BUILD_BENCH=OFF \
    -DCORVALE_BUILD_UI="$game" -DQT_HOST_PATH=/usr \
    -DGTest_DIR="$dir/gtest/lib/cmake/GTest" >/dev/null &&
    cmake --build "$dir/corvale" -j "$jobs"
}

run_tests() {
  local dir=$1
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir/corvale" --output-on-failure -j "$jobs"
}

failed=()
for arch in "${arches[@]}"; do
  echo "== cross-test: $arch"
  dir="$top/build-cross/$arch"
  if timed "$arch: GoogleTest built" build_gtest "$arch" "$dir" &&
     timed "$arch: built" build_project "$arch" "$dir" && timed "$arch: tests run" run_tests "$dir"; then
    echo "cross-test: $arch passed"
  else
    echo "cross-test: $arch FAILED" >&2
    failed+=("$arch")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "cross-test: failed on ${failed[*]}" >&2; exit 1; }
echo "cross-test: passed on ${arches[*]}"
