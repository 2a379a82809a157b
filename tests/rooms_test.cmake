# The rooms' include check (cmake/rooms.cmake) on one line at a time: which
# includes it refuses and which it lets through.
#   cmake -DCHECK=cmake/rooms.cmake -DSCRATCH=DIR -P tests/rooms_test.cmake
set(refused
  "#include \"../platform/tform.h\""
  "#include <../platform/tform.h>"
  "#include \"desktop/look.h\""
  "#  include <../platform/tform.h>"
  "#include <QtWidgets/../../platform/tform.h>")
set(allowed
  "#include \"tform.h\""
  "#include <xcb/xcb.h>"
  "#include <QWidget>"
  "// #include \"../platform/tform.h\"")
set(faults "")
file(MAKE_DIRECTORY "${SCRATCH}")
function(check line expected)
  file(WRITE "${SCRATCH}/room.cpp" "${line}\nint x;\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOM=${SCRATCH} -DSOURCES=room.cpp
                          -DSTAMP=${SCRATCH}/stamp -P ${CHECK}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  if(status EQUAL 0)
    set(got allowed)
  else()
    set(got refused)
  endif()
  if(NOT got STREQUAL expected)
    set(faults "${faults}  ${line}: ${got}, expected ${expected}\n" PARENT_SCOPE)
  endif()
endfunction()
foreach(line IN LISTS refused)
  check("${line}" refused)
endforeach()
foreach(line IN LISTS allowed)
  check("${line}" allowed)
endforeach()
if(faults)
  message(FATAL_ERROR "the rooms' include check:\n${faults}")
endif()
