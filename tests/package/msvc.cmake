# What can be made sure of for Visual C++ without it:
#   cmake -DSOURCE=... -DWORK=... -DCLANG=<clang++> -P msvc.cmake
# No public header names a construct of GCC's own (statement expressions
# and arrays of variable length are -Wgnu's and -Wvla's below), and every public header,
# the examples, the demonstration and a consumer's program compile, warnings
# as errors, with clang in its Visual C++ mode (-fms-compatibility
# -fms-extensions, as Visual Studio 2022), on each standard library clang
# has here. Without clang it says so and the test is skipped.

file(GLOB_RECURSE headers RELATIVE ${SOURCE}/include ${SOURCE}/include/*.h)
foreach (header ${headers})
  file(STRINGS ${SOURCE}/include/${header} hits
    REGEX "__attribute__|__builtin_|^[ \t]*#[ \t]*include_next|__extension__|typeof|__int128|__asm|__restrict")
  if (hits)
    message(FATAL_ERROR "${header} uses a construct of GCC's own:\n${hits}")
  endif ()
endforeach ()

if (NOT CLANG)
  message("clang absent: the headers were not compiled in Visual C++'s mode")
  return()
endif ()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(flags -std=c++17 -fsyntax-only -fms-compatibility -fms-extensions -fms-compatibility-version=19.30
  -Wall -Wextra -Wpedantic -Wgnu -Wvla -Wmicrosoft -Werror
  # libstdc++ warns that __STRICT_ANSI__ is gone, which the mode does.
  -Wno-\#warnings
  -I${SOURCE}/include -I${SOURCE}/include/pupitre -I${SOURCE}/demo "-DVERSION_DU_PAQUET=\"0.2.0\"")

set(libraries default)
file(WRITE ${WORK}/vide.cpp "#include <string>\n")
execute_process(COMMAND ${CLANG} -std=c++17 -stdlib=libc++ -fsyntax-only ${WORK}/vide.cpp RESULT_VARIABLE rc
  OUTPUT_QUIET ERROR_QUIET)
if (rc EQUAL 0)
  list(APPEND libraries libc++)
endif ()

set(sources "")
foreach (header ${headers})
  string(MAKE_C_IDENTIFIER ${header} name)
  file(WRITE ${WORK}/${name}.cpp "#include <${header}>\n")
  list(APPEND sources ${WORK}/${name}.cpp)
endforeach ()
file(GLOB examples ${SOURCE}/examples/*.cpp)
list(APPEND sources ${examples} ${SOURCE}/demo/main.cpp ${SOURCE}/tests/package/consumer/main.cpp)

foreach (library ${libraries})
  set(choice "")
  if (library STREQUAL "libc++")
    set(choice -stdlib=libc++)
  endif ()
  foreach (source ${sources})
    execute_process(COMMAND ${CLANG} ${flags} ${choice} ${source} RESULT_VARIABLE rc OUTPUT_VARIABLE out
      ERROR_VARIABLE err)
    if (NOT rc EQUAL 0)
      message(FATAL_ERROR "${source}, in Visual C++'s mode with ${library}:\n${out}\n${err}")
    endif ()
  endforeach ()
  list(LENGTH sources count)
  message(STATUS "${count} files compiled in Visual C++'s mode with the ${library} standard library")
endforeach ()
