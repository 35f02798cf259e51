# The installed package in PREFIX answers find_package's version requests:
#   cmake -DPREFIX=... -DWORK=... -P version.cmake
# 0.1 and 0.2 find 0.2.0; 0.3 and 1.0 fail with CMake's own message, which
# names the version that was found. The targets found give /utf-8 to a
# program built by Visual C++.

file(REMOVE_RECURSE ${WORK})
foreach (asked 0.1 0.2 0.2.0 0.3 1.0)
  set(project ${WORK}/${asked})
  file(MAKE_DIRECTORY ${project})
  file(WRITE ${project}/CMakeLists.txt "cmake_minimum_required(VERSION 3.16)
project(version NONE)
find_package(pupitre ${asked} CONFIG REQUIRED)
message(STATUS \"pupitre \${pupitre_VERSION}: \${pupitre_VERSION_MAJOR} \${pupitre_VERSION_MINOR} \${pupitre_VERSION_PATCH}\")
foreach (library console textfile)
  get_target_property(options pupitre::\${library} INTERFACE_COMPILE_OPTIONS)
  message(STATUS \"\${library}: \${options}\")
endforeach ()
")
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${project}/build -DCMAKE_PREFIX_PATH=${PREFIX}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if (asked VERSION_LESS 0.3)
    if (NOT rc EQUAL 0 OR NOT out MATCHES "pupitre 0\\.2\\.0: 0 2 0")
      message(FATAL_ERROR "find_package(pupitre ${asked}) should find 0.2.0 (${rc}):\n${out}\n${err}")
    endif ()
    foreach (library console textfile)
      if (NOT out MATCHES "${library}: [^\n]*<CXX_COMPILER_ID:MSVC>:/utf-8>")
        message(FATAL_ERROR "pupitre::${library} gives no /utf-8 to Visual C++:\n${out}")
      endif ()
    endforeach ()
  else ()
    string(REGEX REPLACE "[ \n]+" " " err "${err}")
    if (rc EQUAL 0 OR NOT err MATCHES "compatible with requested version \"${asked}\"" OR NOT err MATCHES "version: 0\\.2\\.0")
      message(FATAL_ERROR "find_package(pupitre ${asked}) should fail with CMake's message (${rc}):\n${out}\n${err}")
    endif ()
  endif ()
endforeach ()
message(STATUS "0.1, 0.2 and 0.2.0 found 0.2.0; 0.3 and 1.0 refused")
