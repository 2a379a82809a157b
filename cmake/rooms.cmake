# Run as a build step of each room of ui/ (cmake -P), again whenever one of
# its sources changes: refuses an include that reaches another folder by a
# path of its own instead of through the rooms' include paths, quoted
# ("../platform/tform.h", "desktop/look.h") or in angle brackets
# (<../platform/tform.h>). A library's own headers in angle brackets, such
# as <xcb/xcb.h>, are left alone.
#   cmake -DROOM=DIR -DSOURCES="a.cpp;a.h" -DSTAMP=FILE -P cmake/rooms.cmake
set(faults "")
foreach(source IN LISTS SOURCES)
  file(STRINGS "${ROOM}/${source}" lines
       REGEX "^[ \t]*#[ \t]*include[ \t]*(\"[^\"]*/|<[ \t]*\\.\\.?/|<[^>]*/\\.\\./)")
  foreach(line IN LISTS lines)
    string(APPEND faults "${ROOM}/${source}: ${line}\n")
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}include the headers of a room below by name alone")
endif()
file(TOUCH "${STAMP}")
