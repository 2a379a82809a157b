#!/usr/bin/env bash
# Builds the .deb, validates what it puts on a desktop, installs it as a player
# would, plays the installed game's end-to-end test under Xvfb and removes the
# package again, so the machine is left as it was found.
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
build="$top/build-pkg"
id=org.corvale.corvale
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
apt_get() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@"; }

"$top/tools/install-deps.sh"
# Only the game is installed, so cpack need not build the tests and benchmarks.
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVALE_WERROR=ON \
  -DCORVALE_BUILD_BENCH=OFF -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
cmake --build "$build" -j2 --target corvale

# Its hints (a category that leaves the game out of the Games menu) fail the step too.
hints=$(desktop-file-validate "$build/packaging/$id.desktop" 2>&1) || { echo "$hints" >&2; exit 1; }
[ -z "$hints" ] || { echo "$hints" >&2; exit 1; }
appstreamcli validate --no-net --pedantic "$build/packaging/$id.metainfo.xml"

rm -f "$build"/corvale_*.deb
(cd "$build" && cpack -G DEB)
debs=("$build"/corvale_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "expected one corvale .deb, got: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
dpkg-deb -f "$deb" Package Version Architecture Section Depends Recommends
dpkg-deb -c "$deb"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
# The platform plugins are named by hand; libqt6widgets6 shows that shlibdeps ran.
for want in qt6-qpa-plugins libqt6widgets6; do
  grep -qx "$want" <<<"$names" || { echo "Depends lacks $want: $depends" >&2; exit 1; }
done

installed() { dpkg-query -W -f='${db:Status-Status} ${Package}\n' | awk '$1 == "installed" {print $2}' | sort; }
# Take off the package and whatever it pulled in, so the machine is left as found.
before=$(installed)
if grep -qx corvale <<<"$before"; then
  echo "note: a corvale package was installed before; it is replaced and removed at the end" >&2
fi
leave() {
  apt_get remove corvale
  local added
  added=$(comm -13 <(echo "$before") <(installed))
  [ -z "$added" ] || apt_get remove $added
}
trap leave EXIT
# Recommends are left out: Depends alone must make the game run.
apt_get install --no-install-recommends "$deb"

for f in bin/corvale share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/{16x16,48x48,128x128}/apps/$id.png \
         share/icons/hicolor/scalable/apps/$id.svg; do
  [ -f "/usr/$f" ] || { echo "not installed: /usr/$f" >&2; exit 1; }
done
if ldd /usr/bin/corvale | grep 'not found'; then exit 1; fi
# What the running game opens (plugins, fonts) must come with the package, as on a
# fresh machine; Debian's own interpreter, which has python3-xlib, runs the checks.
/usr/bin/python3 "$top/packaging/deps_cover.py" corvale /usr/bin/corvale

# The installed game on its own Xvfb with the xcb platform plugin, not offscreen.
/usr/bin/python3 "$top/tests/ui/e2e_xvfb.py" /usr/bin/corvale
echo "package: installed, played and removed: $(basename "$deb")"
