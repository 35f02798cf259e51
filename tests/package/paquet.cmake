# The Debian package of a build, and the RPM where rpmbuild is present:
#   cmake -DBUILD=<build folder> -DSOURCE=<source folder> -DWORK=... -DVERSION=... -P paquet.cmake
# Made with cpack from the build's install rules, each must hold exactly
# the headers of include/, the five static libraries, the CMake package,
# the pkg-config file, the two programs and the copyright and changelog;
# lintian, where present, must report no error. Without dpkg-deb it says
# so and the test is skipped.

include(${CMAKE_CURRENT_LIST_DIR}/run.cmake)

find_program(DPKG_DEB dpkg-deb)
if (NOT DPKG_DEB)
  message("dpkg-deb absent: the Debian package is not made")
  return()
endif ()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Every file the packages must hold, under /usr.
file(GLOB_RECURSE headers RELATIVE ${SOURCE} ${SOURCE}/include/*.h)
set(expected ${headers} bin/pupitre-demo bin/pupitre-essai lib/pkgconfig/pupitre.pc
  lib/cmake/pupitre/pupitreConfig.cmake lib/cmake/pupitre/pupitreConfigVersion.cmake
  lib/cmake/pupitre/pupitre-targets.cmake lib/cmake/pupitre/pupitre-targets-noconfig.cmake
  share/doc/pupitre-dev/copyright share/doc/pupitre-dev/changelog.gz)
foreach (library console textfile terminal systeme texte)
  list(APPEND expected lib/libpupitre-${library}.a)
endforeach ()
list(TRANSFORM expected PREPEND /usr/)
list(SORT expected)

function(compare what listed)
  list(SORT listed)
  if (NOT listed STREQUAL expected)
    set(extra ${listed})
    list(REMOVE_ITEM extra ${expected})
    set(missing ${expected})
    list(REMOVE_ITEM missing ${listed})
    message(FATAL_ERROR "${what}: files missing: ${missing}\nfiles not expected: ${extra}")
  endif ()
endfunction()

run(dpkg --print-architecture)
string(STRIP "${run_output}" arch)
run(cpack --config ${BUILD}/CPackConfig.cmake -G DEB -B ${WORK})
set(deb ${WORK}/pupitre-dev_${VERSION}_${arch}.deb)
if (NOT EXISTS ${deb})
  file(GLOB made ${WORK}/*.deb)
  message(FATAL_ERROR "no ${deb}; cpack made: ${made}")
endif ()

# The file list: the lines of dpkg-deb -c that are not folders.
run(${DPKG_DEB} -c ${deb})
string(REGEX REPLACE "\n$" "" lines "${run_output}")
string(REPLACE "\n" ";" lines "${lines}")
set(listed "")
foreach (line ${lines})
  if (line MATCHES "^-[^ ]* .* \\./(usr/.*)$")
    list(APPEND listed /${CMAKE_MATCH_1})
  elseif (NOT line MATCHES "^d")
    message(FATAL_ERROR "neither a file nor a folder in the package: ${line}")
  endif ()
endforeach ()
compare("the Debian package" "${listed}")

run(${DPKG_DEB} -f ${deb} Package Version Section Depends Description)
set(control "${run_output}")
foreach (field "Package: pupitre-dev" "Version: ${VERSION}" "Section: libdevel" "Depends: .*libc6"
    "Static libraries and headers" "Bibliothèques statiques et en-têtes")
  if (NOT control MATCHES "${field}")
    message(FATAL_ERROR "the control file lacks ${field}:\n${control}")
  endif ()
endforeach ()

find_program(LINTIAN lintian)
if (LINTIAN)
  execute_process(COMMAND ${LINTIAN} --no-tag-display-limit ${deb} OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if (out MATCHES "(^|\n)E: ")
    message(FATAL_ERROR "lintian found errors:\n${out}")
  endif ()
  message(STATUS "lintian: no error\n${out}")
else ()
  message(STATUS "lintian absent: the package was not checked by it")
endif ()

find_program(RPMBUILD rpmbuild)
find_program(RPM rpm)
if (RPMBUILD AND RPM)
  run(cpack --config ${BUILD}/CPackConfig.cmake -G RPM -B ${WORK})
  file(GLOB rpms ${WORK}/pupitre-dev-${VERSION}-1.*.rpm)
  if (NOT rpms)
    message(FATAL_ERROR "cpack -G RPM made no pupitre-dev-${VERSION}-1.<arch>.rpm")
  endif ()
  # Files only: rpm -qlp lists the folders too, and the build ids.
  run(${RPM} -qp --qf "[%{FILEMODES:perms} %{FILENAMES}\n]" ${rpms})
  string(REGEX REPLACE "\n$" "" lines "${run_output}")
  string(REPLACE "\n" ";" lines "${lines}")
  set(listed "")
  foreach (line ${lines})
    if (line MATCHES "^-[^ ]* (/usr/.*)$")
      list(APPEND listed ${CMAKE_MATCH_1})
    endif ()
  endforeach ()
  compare("the RPM" "${listed}")
  message(STATUS "the RPM holds the same files")
else ()
  message(STATUS "rpmbuild absent: no RPM made")
endif ()
message(STATUS "${deb}: every file where it belongs")
