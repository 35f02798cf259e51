# A static library pupitre-NAME with its alias pupitre::NAME, the name it
# is also exported under. Its headers are included as <NAME/...> from the
# source tree and from an install alike.
function(pupitre_add_library name)
  add_library(pupitre-${name} STATIC ${ARGN})
  add_library(pupitre::${name} ALIAS pupitre-${name})
  set_target_properties(pupitre-${name} PROPERTIES EXPORT_NAME ${name})
  target_compile_features(pupitre-${name} PUBLIC cxx_std_17)
  target_include_directories(pupitre-${name} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:include/pupitre>)
  pupitre_warnings(pupitre-${name})
endfunction()
