# The hardening Debian builds its packages with, taken from dpkg-buildflags: fortified calls,
# the stack protector, read-only relocations bound at start (-z relro -z now), and PIE. Only
# the hardening flags are taken; optimisation and debug information stay the build type's.
# Sanitized and fuzzing builds keep their own instrumentation instead, and a Debug build has
# no optimisation for fortify to work with.
include(CheckPIESupported)
check_pie_supported()

find_program(START_DPKG_BUILDFLAGS dpkg-buildflags)
if(START_DPKG_BUILDFLAGS AND NOT START_SANITIZE AND NOT START_FUZZ
   AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${START_DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags INCLUDE REGEX
         "^(-D_FORTIFY_SOURCE=|-fstack-protector|-fstack-clash-protection|-fcf-protection|-Wformat|-Werror=format-security|-Wl,-z,)")
    if(kind STREQUAL "LDFLAGS")
      add_link_options(${flags})
    else()
      add_compile_options(${flags})
    endif()
  endforeach()
endif()
