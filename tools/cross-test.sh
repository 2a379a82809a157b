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
# Each architecture builds through tools/build.sh: GoogleTest from Debian's own
# sources in build-cross/ARCH/gtest (once, again when the googletest package
# changes), then the project in build-cross/ARCH/rules, or with --game in
# build-cross/ARCH/game. Several architectures run at once, one core each,
# each one's output shown as it ends. Prints each stage's time; any build error or failing
# test fails the script.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
known=$(cd "$top/cmake/cross" && ls ./*.cmake | sed -e 's|^\./||' -e 's|\.cmake$||' | grep -vxE 'linux|emulator')

game=""
arches=()
for arg in "$@"; do
  case $arg in
    --game) game=1 ;;
    all) mapfile -t -O "${#arches[@]}" arches <<<"$known" ;;
    -*) echo "unknown option $arg" >&2; exit 2 ;;
    *) grep -qx -- "$arg" <<<"$known" || { echo "no cmake/cross/$arg.cmake; known: $(echo $known)" >&2; exit 2; }
       arches+=("$arg") ;;
  esac
done
[ ${#arches[@]} -gt 0 ] || { echo "usage: $0 [--game] ARCH... | all   (ARCH: $(echo $known))" >&2; exit 2; }

lists=(build cross)
if [ -n "$game" ]; then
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

part=rules
[ -z "$game" ] || part=game
# Several architectures are built and tested at once, one core each: a
# GoogleTest build is mostly one long file, and one architecture alone would
# leave the other cores idle. Each one's output is kept and shown as it ends.
at_once=$(nproc)
[ "$at_once" -le "${#arches[@]}" ] || at_once=${#arches[@]}
export CORVALE_JOBS=$(( $(nproc) / at_once ))
# At most two tests at once under qemu, whose window tests wait on their boxes.
tests_at_once=$(( CORVALE_JOBS < 2 ? CORVALE_JOBS : 2 ))
run_tests() {
  QT_QPA_PLATFORM=offscreen ctest --test-dir "$top/$1" --output-on-failure -j "$tests_at_once"
}
one() {
  local arch=$1 tree="build-cross/$1/$part"
  echo "== cross-test: $arch"
  if timed "$arch: GoogleTest built" "$top/tools/build.sh" "build-cross/$arch/gtest" &&
     timed "$arch: built" "$top/tools/build.sh" "$tree" && timed "$arch: tests run" run_tests "$tree"; then
    echo "cross-test: $arch passed"
  else
    echo "cross-test: $arch FAILED" >&2
    return 1
  fi
}

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
declare -A running=()
failed=()
# Waits for any one architecture to end, shows its output and notes a failure.
reap() {
  local pid arch
  wait -n -p pid "${!running[@]}" || true
  arch=${running[$pid]}
  unset "running[$pid]"
  cat "$logs/$arch"
  [ -f "$logs/$arch.ok" ] || failed+=("$arch")
}
for arch in "${arches[@]}"; do
  [ "${#running[@]}" -lt "$at_once" ] || reap
  mkdir -p "$top/build-cross/$arch"
  { one "$arch" && touch "$logs/$arch.ok"; } >"$logs/$arch" 2>&1 &
  running[$!]=$arch
done
while [ "${#running[@]}" -gt 0 ]; do reap; done
[ ${#failed[@]} -eq 0 ] || { echo "cross-test: failed on ${failed[*]}" >&2; exit 1; }
echo "cross-test: passed on ${arches[*]}"
