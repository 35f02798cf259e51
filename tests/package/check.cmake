# Builds and runs the consumer project against pupitre in one of five ways:
#   cmake -DMODE=find_package|add_subdirectory|pkg-config|FetchContent|FetchContent_git
#         -DSOURCE=... -DPREFIX=...
#         -DWORK=... -DCXX=... [-DCXX_FLAGS=...] [-DLINK_FLAGS=...] [-DSHADOW=first|last]
#         -P check.cmake
# With SHADOW, the consumer has folders of its own, first or last on its
# command line, with a header named like each of pupitre's (console/saisie.h,
# saisie.h, detail/clavier.h...) that stops the build if it is ever read,
# but for console/ecran.h, texte/virgule.h and textfile/fichier.h, which
# are the program's own: it includes those with the short form, and
# pupitre's with the prefix.
# CXX_FLAGS and LINK_FLAGS are the flags pupitre was built with, such as the
# choice of standard library, which the consumer must share.
# find_package and pkg-config use the install in PREFIX, or with no PREFIX
# the system's own places (a package installed under /usr); add_subdirectory
# and FetchContent use the source folder SOURCE, FetchContent_git a git
# clone of its sources made here. With TOOLCHAIN, the consumer is
# cross-built with that toolchain file and find_package, and run with
# EMULATOR.

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

set(consumer ${CMAKE_CURRENT_LIST_DIR}/consumer)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/valeurs.txt "4 5\n6\n")

set(shadow "")
if (SHADOW)
  set(shadow ${WORK}/ombre)
  file(GLOB_RECURSE headers RELATIVE ${SOURCE}/include/pupitre ${SOURCE}/include/pupitre/*.h)
  foreach (header ${headers})
    get_filename_component(name ${header} NAME)
    string(REGEX REPLACE "^[^/]+/" "" within ${header})
    foreach (place ${header} ${within} ${name})
      file(WRITE ${shadow}/${place} "#error \"the program's own ${place} was taken for pupitre's\"\n")
    endforeach ()
  endforeach ()
  foreach (own console/ecran.h texte/virgule.h textfile/fichier.h)
    string(MAKE_C_IDENTIFIER "PROGRAMME_${own}" marker)
    string(TOUPPER ${marker} marker)
    file(WRITE ${shadow}/${own} "#define ${marker} 1\n")
  endforeach ()
endif ()

if (MODE STREQUAL "pkg-config")
  if (PREFIX)
    set(ENV{PKG_CONFIG_PATH} ${PREFIX}/lib/pkgconfig)
  endif ()
  run(pkg-config --modversion pupitre)
  string(STRIP "${run_output}" version)
  run(pkg-config --cflags --libs pupitre)
  string(STRIP "${run_output}" flags)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(APPEND flags "-DVERSION_DU_PAQUET=\"${version}\"")
  separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
  separate_arguments(link_flags UNIX_COMMAND "${LINK_FLAGS}")
  if (shadow AND SHADOW STREQUAL "last")
    run(${CXX} -std=c++17 ${cxx_flags} ${consumer}/ombre.cpp ${flags} -I${shadow} ${link_flags} -o ${WORK}/consumer)
  elseif (shadow)
    run(${CXX} -std=c++17 ${cxx_flags} -I${shadow} ${consumer}/ombre.cpp ${flags} ${link_flags} -o ${WORK}/consumer)
  else ()
    run(${CXX} -std=c++17 ${cxx_flags} ${consumer}/main.cpp ${flags} ${link_flags} -o ${WORK}/consumer)
  endif ()
  run(${CXX} -std=c++17 ${cxx_flags} ${consumer}/lecteur.cpp ${flags} ${link_flags} -o ${WORK}/lecteur)
  set(program ${WORK}/consumer)
  set(lecteur ${WORK}/lecteur)
else ()
  if (TOOLCHAIN)
    set(SUFFIX .exe)
    set(configure ${CMAKE_COMMAND} -S ${consumer} -B ${WORK}/build -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN})
  else ()
    set(configure ${CMAKE_COMMAND} -S ${consumer} -B ${WORK}/build -DCMAKE_CXX_COMPILER=${CXX}
      "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}")
  endif ()
  if (shadow)
    list(APPEND configure -DCONSUMER_SHADOW=${shadow} -DCONSUMER_SHADOW_PLACE=${SHADOW})
  endif ()
  if (MODE STREQUAL "add_subdirectory")
    list(APPEND configure -DPUPITRE_SOURCE=${SOURCE})
  elseif (MODE STREQUAL "FetchContent")
    list(APPEND configure -DPUPITRE_SOURCE=${SOURCE} -DPUPITRE_FETCH=SOURCE_DIR)
  elseif (MODE STREQUAL "FetchContent_git")
    # A repository of the sources as they are now, committed on a branch.
    set(depot ${WORK}/depot)
    file(MAKE_DIRECTORY ${depot})
    foreach (part CMakeLists.txt LICENSE cmake include src)
      file(COPY ${SOURCE}/${part} DESTINATION ${depot})
    endforeach ()
    find_program(GIT git REQUIRED)
    set(git ${GIT} -C ${depot} -c user.name=essai -c user.email=essai@localhost)
    run(${git} init -q)
    run(${git} checkout -q -b principale)
    run(${git} add -A)
    run(${git} commit -q -m sources)
    list(APPEND configure -DPUPITRE_SOURCE=${depot} -DPUPITRE_FETCH=GIT_REPOSITORY)
  elseif (PREFIX)
    list(APPEND configure -DCMAKE_PREFIX_PATH=${PREFIX})
  endif ()
  run(${configure})
  run(${CMAKE_COMMAND} --build ${WORK}/build --target help)
  if (MODE MATCHES "add_subdirectory|FetchContent" AND run_output MATCHES "pupitre-(demo|essai|tests|bench|fuzz|questionnaire|lecture)")
    message(FATAL_ERROR "as a subproject, pupitre must build its libraries only:\n${run_output}")
  endif ()
  run(${CMAKE_COMMAND} --build ${WORK}/build)
  set(program ${WORK}/build/consumer${SUFFIX})
  set(lecteur ${WORK}/build/lecteur${SUFFIX})
endif ()

# The program that links the reader only holds nothing of the line editor,
# the list or the key decoder.
if (NOT TOOLCHAIN)
  find_program(NM nm)
  if (NM)
    run(${NM} -C ${lecteur})
    if (run_output MATCHES "pupitre::terminal::(editeur|selecteur|decodeurDeTouches|lecteurDeLignes|tamponLigne|tamponClavier)")
      message(FATAL_ERROR "the reader alone brought in the console engine: ${CMAKE_MATCH_0}")
    endif ()
  endif ()
endif ()

# Through a pipe, as typed: the prompt cannot drop a pipe's content. A
# Windows program's text output ends its lines with "\r\n".
execute_process(COMMAND ${CMAKE_COMMAND} -E echo 2 COMMAND ${EMULATOR} ${program} ${WORK}/valeurs.txt
  RESULT_VARIABLE rc OUTPUT_VARIABLE out)
string(REPLACE "\r\n" "\n" out "${out}")
string(REPEAT "\n" 25 blank)
if (NOT rc EQUAL 0 OR NOT out STREQUAL "combien ? ${blank}somme 9, moyenne 4,5\n")
  message(FATAL_ERROR "unexpected run of the consumer (${rc}):\n[${out}]")
endif ()
message(STATUS "${MODE}: consumer built and ran")
