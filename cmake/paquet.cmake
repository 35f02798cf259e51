# Packages of what the install rules install, under /usr: `cpack -G DEB`
# makes pupitre-dev_<version>_<arch>.deb, `cpack -G RPM` (with rpmbuild)
# pupitre-dev-<version>-1.<arch>.rpm. Only for pupitre built on its own:
# a project that adds pupitre keeps its own packages.
set(CPACK_PACKAGE_NAME pupitre-dev)
set(CPACK_PACKAGE_VENDOR "The pupitre authors")
set(CPACK_PACKAGE_CONTACT "The pupitre authors <pupitre@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "console prompts, tables and CSV for small C++17 programs")
# The long description, in English and in French, one paragraph each.
set(PUPITRE_DESCRIPTION
  "Static libraries and headers for console programs in C++17, with French
names: prompts that insist on a valid answer (numbers, lines, letters, words,
lists, dates, passwords, a pause) with line editing at a terminal, tables,
colours and progress rows, a text-file reader that reports every failed
extraction, and a spreadsheet's CSV export read and written. With the CMake
package, the pkg-config file, the demonstration pupitre-demo and the runner
pupitre-essai, which tests programs that ask.

Bibliothèques statiques et en-têtes pour les programmes en console en C++17,
aux noms français : des saisies qui insistent pour une réponse valide
(nombres, lignes, lettres, mots, listes, dates, mots de passe, une pause),
avec l'édition de la ligne au terminal, des tableaux, des couleurs et des
barres de progression, un lecteur de fichiers texte qui signale chaque
lecture manquée, et les CSV d'un tableur lus et écrits. Avec le paquet CMake,
le fichier pkg-config, la démonstration pupitre-demo et le lanceur
pupitre-essai, qui essaie les programmes qui posent des questions.")
set(CPACK_PACKAGE_DESCRIPTION "${PUPITRE_DESCRIPTION}")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${PUPITRE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://pupitre.localhost/")
# The programs' own libraries (libc, libstdc++), found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_RPM_FILE_NAME RPM-DEFAULT)
set(CPACK_RPM_PACKAGE_LICENSE MIT)
set(CPACK_RPM_PACKAGE_GROUP "Development/Libraries")
set(CPACK_RPM_PACKAGE_DESCRIPTION "${PUPITRE_DESCRIPTION}")
set(CPACK_RPM_PACKAGE_RELEASE 1)

# What Debian asks of a package beside its files: the copyright, in its
# machine-readable form, and the changelog, compressed as dpkg wants it.
# Both are installed into the packages only (the component paquet, out of
# a plain cmake --install).
set(PUPITRE_DOC ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_PACKAGE_NAME})
file(READ ${PROJECT_SOURCE_DIR}/LICENSE PUPITRE_LICENCE)
string(REGEX REPLACE "\n\n" "\n.\n" PUPITRE_LICENCE "${PUPITRE_LICENCE}")
string(REGEX REPLACE "\n" "\n " PUPITRE_LICENCE "${PUPITRE_LICENCE}")
string(REGEX REPLACE "\n $" "" PUPITRE_LICENCE "${PUPITRE_LICENCE}")
configure_file(cmake/copyright.in ${PROJECT_BINARY_DIR}/paquet/copyright @ONLY)
string(TIMESTAMP PUPITRE_DATE_DU_PAQUET "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(cmake/changelog.in ${PROJECT_BINARY_DIR}/paquet/changelog @ONLY)
find_program(PUPITRE_GZIP gzip)
if (PUPITRE_GZIP)
  add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/paquet/changelog.gz
    COMMAND ${PUPITRE_GZIP} -9nkf ${PROJECT_BINARY_DIR}/paquet/changelog
    DEPENDS ${PROJECT_BINARY_DIR}/paquet/changelog)
  add_custom_target(pupitre-changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/paquet/changelog.gz)
  install(FILES ${PROJECT_BINARY_DIR}/paquet/changelog.gz DESTINATION ${PUPITRE_DOC} COMPONENT paquet EXCLUDE_FROM_ALL)
endif ()
install(FILES ${PROJECT_BINARY_DIR}/paquet/copyright DESTINATION ${PUPITRE_DOC} COMPONENT paquet EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};pupitre;ALL;/;${PROJECT_BINARY_DIR};pupitre;paquet;/")

include(CPack)
