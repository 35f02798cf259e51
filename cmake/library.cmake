# A static library pupitre-NAME with its alias pupitre::NAME, the name it
# is also exported under. Its headers are included as <NAME/...> and as
# <pupitre/NAME/...> from the source tree and from an install alike: the
# build tree has headers of that second form that include the real ones.
function(pupitre_add_library name)
  add_library(pupitre-${name} STATIC ${ARGN})
  add_library(pupitre::${name} ALIAS pupitre-${name})
  set_target_properties(pupitre-${name} PROPERTIES EXPORT_NAME ${name})
  target_compile_features(pupitre-${name} PUBLIC cxx_std_17)
  target_include_directories(pupitre-${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
    $<INSTALL_INTERFACE:include/pupitre>
    $<INSTALL_INTERFACE:include>)
  pupitre_warnings(pupitre-${name})
endfunction()

# <pupitre/HEADER> in the build tree, for each public header given: a
# header of one line that includes the real one. It is written again only
# when its content changes.
function(pupitre_prefixed_headers)
  foreach (header ${ARGN})
    file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/include/pupitre/${header}
      CONTENT "#include \"${PROJECT_SOURCE_DIR}/${header}\"\n")
  endforeach ()
endfunction()
