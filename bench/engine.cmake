add_executable(engine_bench engine_bench.cpp)
target_link_libraries(engine_bench PRIVATE tolvaro_win)
target_link_options(engine_bench PRIVATE -municode)
