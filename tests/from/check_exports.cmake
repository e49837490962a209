# Fails unless LIBRARY defines exactly the library's calls and the memory-block calls.
execute_process(COMMAND nm -D --defined-only --format=just-symbols ${LIBRARY}
                OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" names "${symbols}")
list(FILTER names EXCLUDE REGEX "^$")
list(SORT names)
set(expected From_CloseFile From_FindFirstFile From_GetLastError From_OpenFile From_PNGReadImage
    From_RetrieveFile GlobalFree GlobalLock GlobalSize GlobalUnlock)
if(NOT names STREQUAL expected)
  message(FATAL_ERROR "exported: ${names}\nexpected: ${expected}")
endif()
