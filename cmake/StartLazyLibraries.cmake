# Libraries the programs open on first use (see platform/lazy_library.h) rather than link: their
# sonames become compile definitions, lazy-libraries.txt names them for tools/lay-out-medium and
# START_LAZY_PACKAGES their Debian packages for the package's dependencies, since neither ldd
# nor dpkg-shlibdeps can see them.
set(START_LAZY_LIBRARIES_FILE ${CMAKE_BINARY_DIR}/lazy-libraries.txt)
file(WRITE ${START_LAZY_LIBRARIES_FILE} "")

# start_lazy_library(VAR path-of-the-library): VAR_SONAME becomes the library's soname.
function(start_lazy_library var library)
  execute_process(COMMAND ${CMAKE_READELF} -d ${library} OUTPUT_VARIABLE dynamic
                  COMMAND_ERROR_IS_FATAL ANY)
  if(NOT dynamic MATCHES "Library soname: \\[([^]]+)\\]")
    message(FATAL_ERROR "${library} has no soname")
  endif()
  set(${var}_SONAME ${CMAKE_MATCH_1} PARENT_SCOPE)
  file(APPEND ${START_LAZY_LIBRARIES_FILE} "${CMAKE_MATCH_1}\n")
  file(REAL_PATH ${library} real)
  execute_process(COMMAND dpkg -S ${real} OUTPUT_VARIABLE owner ERROR_QUIET)
  if(owner MATCHES "^([^:,]+)")
    set(START_LAZY_PACKAGES ${START_LAZY_PACKAGES} ${CMAKE_MATCH_1} PARENT_SCOPE)
  endif()
endfunction()
