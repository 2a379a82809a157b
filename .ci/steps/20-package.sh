#!/usr/bin/env bash
# Builds the .deb, validates what it puts on a desktop, runs Debian's lintian on
# it, installs it as a player would, checks that its dependencies bring what the
# game needs (on this machine as it is, then with more Qt plugins installed),
# plays the installed game's end-to-end test under Xvfb and removes the package
# and whatever it pulled in again, so the machine is left as it was found.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build="$top/build-pkg"
id=org.corvale.corvale
. "$top/tools/apt.sh"

"$top/tools/install-deps.sh" build test
bash "$top/tools/build-deb.sh"

# Its hints (a category that leaves the game out of the Games menu) fail the step too.
hints=$(desktop-file-validate "$build/packaging/$id.desktop" 2>&1) || { echo "$hints" >&2; exit 1; }
[ -z "$hints" ] || { echo "$hints" >&2; exit 1; }
appstreamcli validate --no-net --pedantic "$build/packaging/$id.metainfo.xml"

debs=("$build"/corvale_*_*.deb)
deb=${debs[0]}
bash "$top/packaging/check-deb.sh" "$deb"

installed() { dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" {print $2}' | sort; }
# Take off the package and whatever it pulled in, so the machine is left as found.
before=$(installed)
if grep -qx corvale <<<"$before"; then
  echo "note: a corvale package was installed before; it is replaced and removed at the end" >&2
fi
leave() {
  apt_get remove -y -q corvale
  local added
  added=$(comm -13 <(echo "$before") <(installed))
  [ -z "$added" ] || apt_get remove -y -q $added
}
trap leave EXIT
# Recommends are left out: Depends alone must make the game run.
apt_get install -y -q --no-install-recommends "$deb"

for f in games/corvale share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/{16x16,48x48,128x128}/apps/$id.png \
         share/icons/hicolor/scalable/apps/$id.svg share/man/man6/corvale.6.gz \
         share/doc/corvale/{copyright,changelog.Debian.gz}; do
  [ -f "/usr/$f" ] || { echo "not installed: /usr/$f" >&2; exit 1; }
done
if ldd /usr/games/corvale | grep 'not found'; then exit 1; fi
# What the running game needs (its libraries, the platform plugin, its fonts)
# must come with the package, as on a fresh machine; Debian's own interpreter,
# which has python3-xlib, runs the checks.
export PYTHONPATH="$top/pylib"
cover() {
  /usr/bin/python3 "$top/packaging/deps_cover.py" corvale /usr/games/corvale --needs platforms/libqxcb.so
}
cover
# Qt loads every image-format plugin that is installed; the game needs none of
# these (its icon is drawn by Qt SVG itself), and the check must not ask for them.
apt_get install -y -q --no-install-recommends qt6-image-formats-plugins
cover

# The installed game on its own Xvfb with the xcb platform plugin, not offscreen.
/usr/bin/python3 "$top/tests/ui/e2e_xvfb.py" /usr/games/corvale
# Once in German, chosen by the locale: the translation built into the game.
/usr/bin/python3 "$top/tests/a11y/atspi_german_test.py" /usr/games/corvale
echo "package: linted, installed, played and removed: $(basename "$deb")"
