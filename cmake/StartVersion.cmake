# The version both programs print: the project's own, and git's description of the checkout
# when the sources are one (read when CMake configures the build).
set(START_VERSION_TEXT ${PROJECT_VERSION})
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${CMAKE_SOURCE_DIR}/.git)
  execute_process(COMMAND ${GIT_EXECUTABLE} describe --tags --always --dirty
                  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                  OUTPUT_VARIABLE _start_describe OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET RESULT_VARIABLE _start_describe_status)
  if(_start_describe_status EQUAL 0 AND _start_describe)
    set(START_VERSION_TEXT "${PROJECT_VERSION} (git ${_start_describe})")
  endif()
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/start_version.h.in
               ${CMAKE_BINARY_DIR}/generated/start_version.h @ONLY)
add_library(start_version INTERFACE)
target_include_directories(start_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
