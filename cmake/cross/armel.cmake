# armel: 32-bit ARM, soft-float calling convention; long double is double
set(CORVALE_CROSS_TRIPLET arm-linux-gnueabi)
set(CORVALE_CROSS_CPU arm)
set(CORVALE_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
