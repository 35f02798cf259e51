# Cross-build for 64-bit Windows with mingw-w64, its POSIX-threads flavour
# (GoogleTest needs std::mutex), statically linked so that the programs run
# under wine with nothing beside them:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
# and a program of its user, against pupitre installed in PREFIX:
#   cmake -S . -B build -DCMAKE_TOOLCHAIN_FILE=.../mingw-w64.cmake -DCMAKE_PREFIX_PATH=PREFIX
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Packages, headers and libraries come from the cross-compiler's folder,
# never from the build machine's own. The prefixes named with
# -DCMAKE_PREFIX_PATH are roots too, searched as they are: a program built
# with this file finds an install of pupitre made with it.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

find_program(PUPITRE_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(PUPITRE_WINE NAMES wine64 wine)
if (PUPITRE_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PUPITRE_WINE})
endif ()
