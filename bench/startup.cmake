# Start-up and footprint of Tolvaro.exe, driven as the end-to-end tests drive it.
# The yardsticks: the plain minimal window, and the same with Tolvaro's manifest.
add_executable(startup_minimal WIN32 startup_minimal.cpp)
add_executable(startup_manifest WIN32 startup_minimal.cpp startup_manifest.rc)
target_compile_definitions(startup_manifest PRIVATE STARTUP_COMMON_CONTROLS)
target_link_libraries(startup_manifest PRIVATE comctl32)
# The manifest as the build configures it for the program.
target_include_directories(startup_manifest PRIVATE ${PROJECT_BINARY_DIR}/resources)
set_source_files_properties(startup_manifest.rc PROPERTIES OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/resources/tolvaro.manifest)
foreach(yardstick startup_minimal startup_manifest)
  target_include_directories(${yardstick} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${yardstick} PRIVATE tolvaro_stack_guard)
  target_link_options(${yardstick} PRIVATE -municode $<$<CONFIG:MinSizeRel,Release>:-s>)
endforeach()
add_executable(startup_bench startup_bench.cpp)
target_link_libraries(startup_bench PRIVATE tolvaro_driver tolvaro_rig psapi)
target_link_options(startup_bench PRIVATE -municode)
add_dependencies(startup_bench Tolvaro startup_minimal startup_manifest)
