#!/usr/bin/env bash
# CI itself, where nothing was installed by hand: makes a brand-new, minimal
# Debian 12 root, clones the project (what is committed) into it and runs
# there every step of CI once (`.ci/run --here`: the play command first, then
# the README's test command and every other check). Its output is shown as it
# comes; at the end the root's time and every step's, with the total. Removes
# the root when done.
#   tools/fresh-check.sh [--keep]     (as root; --keep leaves the root for a look)
# The root's Debian mirror is the one this machine's apt uses (its entries for
# bookworm, bookworm-updates and bookworm-security, deb822 or sources.list), so
# a machine set up with a mirror or proxy of its own makes its root the same way.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
keep=${1:-}
[ "$(id -u)" -eq 0 ] || { echo "fresh-check: run it as root (mmdebstrap, chroot and mounts)" >&2; exit 2; }
"$top/tools/install-deps.sh" fresh >/dev/null
# apt's own reading of its sources, whichever format they are in.
mapfile -t sources < <(apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' \
  'Created-By: Packages' 'Component: main' | grep -E '^deb \S+ bookworm(-updates|-security)? main$' | sort -u)
for suite in bookworm bookworm-updates bookworm-security; do
  printf '%s\n' "${sources[@]}" | grep -q " $suite main$" ||
    { echo "fresh-check: apt has no source for Debian's $suite main here (apt-get update?)" >&2; exit 2; }
done

root=$(mktemp -d /var/tmp/corvale-fresh.XXXXXX)
log="$root.log"
mounts=()
cleanup() {
  local status=$? pid i
  # Whatever a stage left running inside (a bus, a server) would hold the mounts.
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ] && kill -9 "$pid" 2>/dev/null || true
  done
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount -R -l "${mounts[i]}" 2>/dev/null || true; done
  if [ "$keep" = "--keep" ]; then
    echo "fresh-check: root kept in $root"
  else
    rm -rf --one-file-system "$root"
  fi
  rm -f "$log"
  exit "$status"
}
trap cleanup EXIT

packages() { chroot "$root" dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" {print $2}' | sort; }
inside() {
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd /src/corvale && $1"
}
# Runs stage $1 with command $2 inside the root, its output shown and kept in the log.
stage() {
  local name=$1 command=$2 start took before added status=0
  before=$(packages)
  start=$(date +%s)
  inside "$command" </dev/null 2>&1 | tee "$log" || status=${PIPESTATUS[0]}
  took=$(($(date +%s) - start))
  added=$(comm -13 <(echo "$before") <(packages) | tr '\n' ' ')
  if [ "$status" -ne 0 ]; then
    echo "fresh-check: stage '$name' FAILED (status $status) after ${took} s" >&2
    return 1
  fi
  echo "fresh-check: stage '$name' passed in ${took} s; it installed $(wc -w <<<"$added") packages"
}

start=$(date +%s)
mmdebstrap --quiet --variant=minbase bookworm "$root" "${sources[@]}" >"$log" 2>&1 \
  || { cat "$log" >&2; echo "fresh-check: mmdebstrap failed" >&2; exit 1; }
base=$(packages)
echo "fresh-check: stage 'root' made a minbase Debian 12 root in $(($(date +%s) - start)) s with" \
  "$(wc -l <<<"$base") packages"

# The root is thrown away after the run: dpkg need not sync every file it
# unpacks, nor man-db index the manual pages after every install.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/corvale-unsafe-io"
echo 'man-db man-db/auto-update boolean false' | chroot "$root" debconf-set-selections

# What a machine has mounted: its processes, devices, shared memory and a /tmp.
mount -t proc proc "$root/proc" && mounts+=("$root/proc")
mount --rbind /dev "$root/dev" && mount --make-rslave "$root/dev" && mounts+=("$root/dev")
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm" && mounts+=("$root/dev/shm")
mount -t tmpfs -o mode=1777 tmpfs "$root/tmp" && mounts+=("$root/tmp")
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/src"
git clone --quiet "$top" "$root/src/corvale"
echo "fresh-check: cloned $(git -C "$root/src/corvale" log -1 --format='%h %s')"
made=$(($(date +%s) - start))

status=0
stage ci "CI=true bash .ci/run --here" || status=1
# The times once more at the very end: the root's, then each step's as the run
# inside printed them.
echo "== times"
printf '%6d s  the root made and the project cloned\n' "$made"
sed -n '/^== times$/,$p' "$log" | grep -E '^ +[0-9]+ s  ' | grep -v ' total$' || true
printf '%6d s  total\n' "$(($(date +%s) - start))"
exit "$status"
