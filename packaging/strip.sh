#!/bin/sh
# What the package's files are stripped with: as Debian's own packages are, the
# compiler's notes and comments go too, not only the symbols. Under
# dpkg-architecture (tools/build-deb.sh) it is the strip of the architecture
# built for, which reads that architecture's ELF files.
exec "${DEB_HOST_GNU_TYPE:+$DEB_HOST_GNU_TYPE-}strip" --remove-section=.comment --remove-section=.note --strip-unneeded "$@"
