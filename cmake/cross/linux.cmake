# Cross-building for one Debian architecture with Debian's cross compilers.
# Each architecture's file (arm64.cmake, ...) names its GNU triplet, its CPU
# and its qemu-user program, then includes this one:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/cross/arm64.cmake ...
# The foreign programs CMake runs (gtest_discover_tests, ctest) go through
# qemu-user explicitly: binfmt_misc may not be set up, and then a foreign
# program cannot be started by itself.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${CORVALE_CROSS_CPU})
set(CMAKE_C_COMPILER ${CORVALE_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${CORVALE_CROSS_TRIPLET}-g++)

# The cross toolchain's own root, then the whole system for the foreign
# architecture's multiarch packages (qt6-base-dev:arm64 and its kind).
set(CMAKE_LIBRARY_ARCHITECTURE ${CORVALE_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH /usr/${CORVALE_CROSS_TRIPLET} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# -L: where qemu finds the foreign loader, the cross toolchain's own; a path
# missing there is looked up in / instead, where the multiarch packages
# (qt6-base-dev:arm64 and its kind) put their libraries. The cross libc comes
# first on the library path so that it matches that loader: with libc6:arm64
# also installed the loader would find that one first, of another build,
# and a program hangs at its first thread.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CORVALE_CROSS_QEMU} -L /usr/${CORVALE_CROSS_TRIPLET}
    -E LD_LIBRARY_PATH=/usr/${CORVALE_CROSS_TRIPLET}/lib)
