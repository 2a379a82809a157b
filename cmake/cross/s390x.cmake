# s390x: 64-bit big-endian IBM Z; long double is IEEE quad
set(CORVALE_CROSS_TRIPLET s390x-linux-gnu)
set(CORVALE_CROSS_CPU s390x)
set(CORVALE_CROSS_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
