# arm64: 64-bit little-endian ARM; long double is IEEE quad
set(CORVALE_CROSS_TRIPLET aarch64-linux-gnu)
set(CORVALE_CROSS_CPU aarch64)
set(CORVALE_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
