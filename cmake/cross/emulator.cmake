# Prints the command that runs a program built for ARCH, as ctest runs it:
#   cmake -DARCH=arm64 -P cmake/cross/emulator.cmake
include(${CMAKE_CURRENT_LIST_DIR}/${ARCH}.cmake)
list(JOIN CMAKE_CROSSCOMPILING_EMULATOR " " command)
execute_process(COMMAND echo "${command}")
