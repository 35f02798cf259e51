# Install rules: the include/ folder as it is (included as
# <pupitre/console/...> with include on the path, and as <console/...>
# with include/pupitre), the libraries (the two a program names and the
# layers under them), the demonstration, a CMake package and a
# pkg-config file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(PUPITRE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/pupitre)
set(PUPITRE_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(TARGETS pupitre-console pupitre-textfile pupitre-terminal pupitre-systeme pupitre-texte EXPORT pupitre-targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
if (TARGET pupitre-demo)
  install(TARGETS pupitre-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif ()
if (TARGET pupitre-essai)
  install(TARGETS pupitre-essai RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif ()

install(EXPORT pupitre-targets NAMESPACE pupitre:: DESTINATION ${PUPITRE_CMAKE_DIR})
configure_package_config_file(cmake/pupitreConfig.cmake.in
  ${PROJECT_BINARY_DIR}/pupitreConfig.cmake
  INSTALL_DESTINATION ${PUPITRE_CMAKE_DIR})
# find_package(pupitre 0.2) takes any 0.x from 0.2 on; a request for 1.0
# fails with CMake's own message naming the version found.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/pupitreConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/pupitreConfig.cmake
  ${PROJECT_BINARY_DIR}/pupitreConfigVersion.cmake
  DESTINATION ${PUPITRE_CMAKE_DIR})

# The .pc file finds its prefix from its own place, so that an install
# moved with --prefix stays right.
file(RELATIVE_PATH PUPITRE_PC_TO_PREFIX
  /prefix/${PUPITRE_PKGCONFIG_DIR} /prefix)
string(REGEX REPLACE "/$" "" PUPITRE_PC_TO_PREFIX "${PUPITRE_PC_TO_PREFIX}")
configure_file(cmake/pupitre.pc.in ${PROJECT_BINARY_DIR}/pupitre.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/pupitre.pc DESTINATION ${PUPITRE_PKGCONFIG_DIR})
