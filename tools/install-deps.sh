#!/usr/bin/env bash
# Installs the Debian packages that are missing from the lists named.
#   tools/install-deps.sh build [test] [docs]    (tools/deps/NAME.txt)
# A package named with :ARCH adds that architecture to dpkg first.
# Waits for another apt or dpkg to finish rather than failing on its lock.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/apt.sh"
[ $# -gt 0 ] || { echo "usage: $0 build|test|docs ..." >&2; exit 2; }
wanted=()
for list in "$@"; do
  file="$here/deps/$list.txt"
  [ -f "$file" ] || { echo "no package list $file" >&2; exit 2; }
  mapfile -t -O "${#wanted[@]}" wanted < <(sed -e 's/#.*//' -e 's/[[:space:]]*$//' "$file" | grep -v '^[[:space:]]*$')
done
missing=()
for p in $(printf '%s\n' "${wanted[@]}" | sort -u); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
# A name like qt6-base-dev:arm64 is another architecture's package: dpkg must
# know that architecture before apt reads its package lists.
for arch in $(printf '%s\n' "${missing[@]}" | sed -n 's/^[^:]*:\([a-z0-9]*\)$/\1/p' | sort -u); do
  if ! { dpkg --print-architecture; dpkg --print-foreign-architectures; } | grep -qx "$arch"; then
    echo "Adding the architecture $arch to dpkg"
    as_root dpkg --add-architecture "$arch"
  fi
done
echo "Installing: ${missing[*]}"
apt_get update -q
apt_get install -y -q --no-install-recommends "${missing[@]}"
