# ppc64el: 64-bit little-endian POWER; long double is double-double
set(CORVALE_CROSS_TRIPLET powerpc64le-linux-gnu)
set(CORVALE_CROSS_CPU ppc64le)
set(CORVALE_CROSS_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
