#!/usr/bin/env bash
# Runs a command as dpkg's tools see a build for a Debian architecture:
# dpkg-buildflags gives that architecture's flags, dpkg-shlibdeps (run by
# cpack) reads its libraries and their symbols files, and packaging/strip.sh
# takes its strip. For this machine's own architecture it changes nothing.
#   tools/for-arch.sh ARCH COMMAND [ARG ...]
set -euo pipefail
arch=${1:?usage: $0 ARCH COMMAND [ARG ...]}
shift
triplet=$(dpkg-architecture -a "$arch" -qDEB_HOST_GNU_TYPE 2>/dev/null)
# The compiler named, so that dpkg-architecture does not warn of the machine's own.
CC="$triplet-gcc" exec dpkg-architecture -a "$arch" -c "$@"
