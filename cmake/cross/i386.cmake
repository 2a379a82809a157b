# i386: 32-bit x86; the x87 with excess precision
set(CORVALE_CROSS_TRIPLET i686-linux-gnu)
set(CORVALE_CROSS_CPU i686)
set(CORVALE_CROSS_QEMU qemu-i386)
include(${CMAKE_CURRENT_LIST_DIR}/linux.cmake)
