# Start-up and footprint of Tolvaro.exe, driven as the end-to-end tests drive it.
add_executable(startup_minimal WIN32 startup_minimal.cpp)
target_link_options(startup_minimal PRIVATE -municode $<$<CONFIG:MinSizeRel,Release>:-s>)
add_executable(startup_bench startup_bench.cpp)
target_link_libraries(startup_bench PRIVATE tolvaro_driver tolvaro_rig psapi)
target_link_options(startup_bench PRIVATE -municode)
add_dependencies(startup_bench Tolvaro startup_minimal)
