# Strict warnings for a target of this project, kept private so that a
# consumer's own flags are never touched.
function(pupitre_warnings target)
  if (MSVC)
    # /permissive- holds Visual C++ to the standard, as the other compilers are.
    target_compile_options(${target} PRIVATE /W4 /permissive- $<$<BOOL:${PUPITRE_WERROR}>:/WX>)
  else ()
    target_compile_options(${target} PRIVATE
      -Wall -Wextra -Wpedantic -Wconversion -Wshadow
      $<$<BOOL:${PUPITRE_WERROR}>:-Werror>)
  endif ()
endfunction()
