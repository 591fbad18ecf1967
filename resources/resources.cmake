# The program's resources. The resource script and the manifest carry the
# project's version (project() in the top CMakeLists.txt, the one place it is
# written): they are configured into the build, beside a file that names it
# for the release scripts.
set(TOLVARO_RESOURCES_SOURCE ${CMAKE_CURRENT_LIST_DIR})
set(TOLVARO_RESOURCES_BUILD ${PROJECT_BINARY_DIR}/resources)

# "1.00.0812": the minor number in two digits, the patch number in four.
function(tolvaro_zero_pad out value width)
  set(text "${value}")
  string(LENGTH "${text}" length)
  while(length LESS width)
    string(PREPEND text 0)
    math(EXPR length "${length} + 1")
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
tolvaro_zero_pad(minor "${PROJECT_VERSION_MINOR}" 2)
tolvaro_zero_pad(patch "${PROJECT_VERSION_PATCH}" 4)
set(TOLVARO_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${minor}.${patch}")

configure_file(${TOLVARO_RESOURCES_SOURCE}/tolvaro.rc.in ${TOLVARO_RESOURCES_BUILD}/tolvaro.rc @ONLY)
configure_file(${TOLVARO_RESOURCES_SOURCE}/tolvaro.manifest.in ${TOLVARO_RESOURCES_BUILD}/tolvaro.manifest @ONLY)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/tolvaro-version.txt CONTENT "@PROJECT_VERSION@\n" @ONLY)

set(TOLVARO_RC ${TOLVARO_RESOURCES_BUILD}/tolvaro.rc)
# windres does not report the files that tolvaro.rc names, so they are given
# as dependencies here; it finds them through its include folders.
file(GLOB TOLVARO_RC_FILES CONFIGURE_DEPENDS ${TOLVARO_RESOURCES_SOURCE}/*.ico ${TOLVARO_RESOURCES_SOURCE}/*.bmp)
list(APPEND TOLVARO_RC_FILES ${TOLVARO_RESOURCES_BUILD}/tolvaro.manifest)

# Embeds tolvaro.rc in a target, rebuilt when any file it names changes.
function(tolvaro_embed_resources target)
  target_sources(${target} PRIVATE ${TOLVARO_RC})
  target_include_directories(${target} PRIVATE
    $<$<COMPILE_LANGUAGE:RC>:${TOLVARO_RESOURCES_BUILD}> $<$<COMPILE_LANGUAGE:RC>:${TOLVARO_RESOURCES_SOURCE}>)
  set_source_files_properties(${TOLVARO_RC} PROPERTIES OBJECT_DEPENDS "${TOLVARO_RC_FILES}")
endfunction()
