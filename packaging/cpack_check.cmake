# Read by cpack before it packs. Only the tree tools/build-deb.sh configures
# makes a right .deb: the game in /usr/games with its desktop entry pointing
# there, Debian's hardening flags, stripped as Debian strips. From any other
# configure the package would install into /usr/local and fail lintian.
if(NOT CPACK_CORVALE_DEB)
  message(FATAL_ERROR "This build tree does not make the Debian package: "
          "run tools/build-deb.sh, which builds it in build-pkg/.")
endif()
