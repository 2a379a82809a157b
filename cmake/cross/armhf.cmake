# armhf: 32-bit ARM, hard float; long double is double
set(CORVALE_CROSS_TRIPLET arm-linux-gnueabihf)
set(CORVALE_CROSS_CPU arm)
set(CORVALE_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
