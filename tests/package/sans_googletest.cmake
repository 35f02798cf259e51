# A clone configured on a machine without GoogleTest, as a new user has it:
#   cmake -DSOURCE=... -DWORK=... -DCXX=... [-DCXX_FLAGS=...] [-DLINK_FLAGS=...] -P sans_googletest.cmake
# The configuring says in one line that the tests are off and why, and the
# build installs the libraries, the demonstration and the runner.

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

file(REMOVE_RECURSE ${WORK})
# find_package finds neither GoogleTest nor Google Benchmark, whatever the
# machine has.
run(${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK}/build -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
  -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
  -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}")
string(REGEX MATCHALL "[^\n]*tests off[^\n]*" told "${run_output}")
list(LENGTH told lines)
if (NOT lines EQUAL 1 OR NOT told MATCHES "GoogleTest was not found")
  message(FATAL_ERROR "the configuring should say once that the tests are off, and why:\n${run_output}")
endif ()
run(${CMAKE_COMMAND} --build ${WORK}/build -j 2)
run(${CMAKE_COMMAND} --install ${WORK}/build --prefix ${WORK}/prefix)
foreach (file bin/pupitre-demo bin/pupitre-essai lib/libpupitre-console.a lib/libpupitre-textfile.a
    lib/cmake/pupitre/pupitreConfig.cmake lib/pkgconfig/pupitre.pc include/pupitre/console/saisie.h)
  if (NOT EXISTS ${WORK}/prefix/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif ()
endforeach ()
if (EXISTS ${WORK}/build/tests)
  message(FATAL_ERROR "the tests were configured without GoogleTest")
endif ()
message(STATUS "${told}; the libraries, the demonstration and the runner installed")
