# lupdate and lrelease, which run on the building machine. A cross build takes
# them, and their CMake package, from the machine's own Qt under QT_HOST_PATH,
# as it takes moc and rcc: Debian's Qt for another architecture has the
# package only with that architecture's whole qt6-tools-dev.
if(TARGET Qt6::lrelease)
  return()
endif()
if(CMAKE_CROSSCOMPILING)
  file(GLOB host_packages "${QT_HOST_PATH}/lib/*/cmake/Qt6LinguistTools")
  find_package(Qt6LinguistTools REQUIRED CONFIG PATHS ${host_packages}
               NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
else()
  find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
endif()
