# The benchmark programs (make bench runs them through scripts/bench.sh).
set(BENCH_DIR ${CMAKE_CURRENT_SOURCE_DIR}/tools/bench)

# The bare toolkit baseline: a frameless window, sixty labels, one timer.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(kvarnus-bench-bare ${BENCH_DIR}/bare_window.cpp)
target_include_directories(kvarnus-bench-bare PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src)
target_link_libraries(kvarnus-bench-bare PRIVATE Qt6::Widgets)

# Start-up to the first painted frame of either program.
add_executable(kvarnus-bench-startup ${BENCH_DIR}/startup_timer.cpp)

# The game library alone on virtual time.
add_executable(kvarnus-bench-headless ${BENCH_DIR}/headless_wakes.cpp)
target_link_libraries(kvarnus-bench-headless PRIVATE kvarnus_sim_lib)

# Paint events of the main window's controls while nothing changes.
add_executable(kvarnus-bench-repaints ${BENCH_DIR}/repaint_count.cpp)
target_link_libraries(kvarnus-bench-repaints PRIVATE kvarnus_ui)
# The tests' silent music player and paint counter.
target_include_directories(kvarnus-bench-repaints PRIVATE ${PROJECT_SOURCE_DIR}/tests)
