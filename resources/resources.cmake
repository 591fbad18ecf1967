# The program's resources. windres does not report the files that tolvaro.rc
# names, so they are given as dependencies here.
set(TOLVARO_RC ${CMAKE_CURRENT_LIST_DIR}/tolvaro.rc)
file(GLOB TOLVARO_RC_FILES CONFIGURE_DEPENDS
     ${CMAKE_CURRENT_LIST_DIR}/*.ico ${CMAKE_CURRENT_LIST_DIR}/*.bmp ${CMAKE_CURRENT_LIST_DIR}/*.manifest)

# Embeds tolvaro.rc in a target, rebuilt when any file it names changes.
function(tolvaro_embed_resources target)
  target_sources(${target} PRIVATE ${TOLVARO_RC})
  set_source_files_properties(${TOLVARO_RC} PROPERTIES OBJECT_DEPENDS "${TOLVARO_RC_FILES}")
endfunction()
