# The build installed into an empty prefix, so that no file of an earlier
# install is taken for this one's:
#   cmake -DBUILD=... -DPREFIX=... -P prefixe.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE rc)
if (NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif ()
