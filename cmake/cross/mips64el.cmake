# mips64el: 64-bit little-endian MIPS; long double is IEEE quad
set(CORVALE_CROSS_TRIPLET mips64el-linux-gnuabi64)
set(CORVALE_CROSS_CPU mips64)
set(CORVALE_CROSS_QEMU qemu-mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
