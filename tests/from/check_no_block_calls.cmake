cmake_minimum_required(VERSION 3.25)
# Fails when a program in PROGRAMS defines a memory-block call in its dynamic symbol table
# (nm -D): the block calls live in libfrom alone, and the programs only import them.
foreach(program ${PROGRAMS})
  execute_process(COMMAND nm -D --defined-only --format=just-symbols ${program}
                  OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" names "${symbols}")
  list(FILTER names INCLUDE REGEX "^Global(Alloc|Lock|Unlock|Size|Free|ReAlloc|Flags|Handle)$")
  if(names)
    message(FATAL_ERROR "${program} exports block calls: ${names}")
  endif()
endforeach()
