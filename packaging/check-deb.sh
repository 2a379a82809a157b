#!/usr/bin/env bash
# What a built .deb must pass before it is installed anywhere, whatever its
# architecture: its control fields and files are shown, its Depends must show
# that dpkg-shlibdeps ran, and Debian's lintian must find no error or warning.
#   packaging/check-deb.sh DEB
set -euo pipefail
deb=${1:?usage: $0 DEB}
dpkg-deb -f "$deb" Package Version Architecture Section Maintainer Depends Recommends
dpkg-deb -c "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
# The platform plugins are named by hand; libqt6widgets6 and libqt6svg6 (the icon) show that shlibdeps ran.
for want in qt6-qpa-plugins libqt6svg6 libqt6widgets6; do
  grep -qx "$want" <<<"$names" || { echo "Depends lacks $want: $depends" >&2; exit 1; }
done
# Every error or warning fails; each override in packaging/lintian-overrides says why.
status=0
lint=$(lintian -EviIL +pedantic --fail-on error,warning "$deb" 2>&1) || status=$?
grep -v '^N:' <<<"$lint" || true
[ "$status" -eq 0 ] || { echo "lintian found errors or warnings in $deb" >&2; exit 1; }
