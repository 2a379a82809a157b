#!/bin/sh
# What the package's files are stripped with: as Debian's own packages are, the
# compiler's notes and comments go too, not only the symbols.
exec strip --remove-section=.comment --remove-section=.note --strip-unneeded "$@"
