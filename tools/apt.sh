# What every script that installs or removes Debian packages runs apt and dpkg
# through; sourced, not run:
#   . "$top/tools/apt.sh"
#   apt_get install -y -q --no-install-recommends PACKAGE ...
#   as_root dpkg --add-architecture ARCH
# A root shell runs them as they are, any other through sudo. apt asks no
# questions, and waits up to ten minutes for another apt or dpkg (an
# unattended upgrade, say) to let go of its locks rather than failing at once.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}
apt_get() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}
