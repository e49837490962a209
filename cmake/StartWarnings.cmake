# Warning flags and sanitizers shared by every target of the project.
function(start_target_defaults target)
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:CXX>:-Wall -Wextra -Wshadow -Wold-style-cast -Wnon-virtual-dtor -Woverloaded-virtual>
    $<$<COMPILE_LANGUAGE:C>:-Wall -Wextra -Wshadow>)
  if(START_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(START_SANITIZE)
  string(REPLACE ";" "," _san "${START_SANITIZE}")
  add_compile_options(-fsanitize=${_san} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${_san})
endif()
