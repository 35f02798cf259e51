# A static library pupitre-NAME with its alias pupitre::NAME, the name it
# is also exported under. Its sources and private headers are in
# src/NAME, which only pupitre's targets see; the public headers are in
# include/pupitre, the tree that is installed: a program includes them as
# <pupitre/console/...> or <console/...>, from the source tree and from an
# install alike, the short form never before the program's own headers.
function(pupitre_add_library name)
  add_library(pupitre-${name} STATIC ${ARGN})
  add_library(pupitre::${name} ALIAS pupitre-${name})
  set_target_properties(pupitre-${name} PROPERTIES EXPORT_NAME ${name})
  target_compile_features(pupitre-${name} PUBLIC cxx_std_17)
  # The short form's folder is searched after every other one, the
  # system's included (-idirafter), so that a program's own console/ or
  # texte/ folder is never hidden by it, wherever the program puts its
  # own flags. MSVC has no such option: there it is a plain include folder.
  set(short_form_gcc $<OR:$<CXX_COMPILER_ID:GNU>,$<CXX_COMPILER_ID:Clang>,$<CXX_COMPILER_ID:AppleClang>>)
  target_include_directories(pupitre-${name}
    PUBLIC
      $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
      $<INSTALL_INTERFACE:include>
      $<$<NOT:${short_form_gcc}>:$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include/pupitre>>
      $<$<NOT:${short_form_gcc}>:$<INSTALL_INTERFACE:include/pupitre>>
  )
  # The sources include their private headers from the checkout's root
  # ("src/terminal/flux.h"), before any folder a parent project adds.
  target_include_directories(pupitre-${name} BEFORE PRIVATE ${PROJECT_SOURCE_DIR})
  # The headers hold French text in UTF-8, which Visual C++ would read in
  # the system's code page: /utf-8 for pupitre and for every program that
  # includes them.
  target_compile_options(pupitre-${name}
    PUBLIC
      $<${short_form_gcc}:$<BUILD_INTERFACE:-idirafter${PROJECT_SOURCE_DIR}/include/pupitre>>
      $<${short_form_gcc}:$<INSTALL_INTERFACE:-idirafter$<INSTALL_PREFIX>/include/pupitre>>
      $<$<CXX_COMPILER_ID:MSVC>:/utf-8>)
  pupitre_warnings(pupitre-${name})
endfunction()

# A program of this project's own (a test program, an example, a fuzz
# target, a benchmark): its sources, then LINK and the libraries it uses,
# with the project's warnings. With INTERNAL it also sees the libraries'
# private headers, as the tests of their parts do.
function(pupitre_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "INTERNAL" "" "LINK")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${arg_LINK})
  if (arg_INTERNAL)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  endif ()
  pupitre_warnings(${name})
endfunction()
