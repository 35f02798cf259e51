# The installed headers are the source tree's include folder, file for
# file and byte for byte:
#   cmake -DSOURCE=.../include -DINSTALLED=PREFIX/include -P same_tree.cmake
file(GLOB_RECURSE source_files RELATIVE ${SOURCE} ${SOURCE}/*)
file(GLOB_RECURSE installed_files RELATIVE ${INSTALLED} ${INSTALLED}/*)
list(SORT source_files)
list(SORT installed_files)
if (NOT source_files STREQUAL installed_files)
  message(FATAL_ERROR "the installed headers differ from include/:\n"
    "include/: ${source_files}\ninstalled: ${installed_files}")
endif ()
foreach (file ${source_files})
  file(SHA256 ${SOURCE}/${file} expected)
  file(SHA256 ${INSTALLED}/${file} got)
  if (NOT expected STREQUAL got)
    message(FATAL_ERROR "installed ${file} differs from include/${file}")
  endif ()
endforeach ()
list(LENGTH source_files count)
message(STATUS "${count} headers installed as they are in include/")
