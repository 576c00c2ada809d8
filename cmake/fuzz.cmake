# The save-file loader under libFuzzer (make fuzz, scripts/fuzz.sh). Needs
# clang; configure with -DKVARNUS_FUZZ=ON -DKVARNUS_SANITIZE=ON. Builds with
# g++ leave it out.
option(KVARNUS_FUZZ "Build the libFuzzer target of the save-file loader (clang only)" OFF)
if(KVARNUS_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KVARNUS_FUZZ needs clang++ (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage feedback from the game library and the driver's platform.
  foreach(layer kvarnus_core kvarnus_model ${RULES_LIBRARIES} kvarnus_game kvarnus_scenario_lib kvarnus_sim_lib)
    target_compile_options(${layer} PRIVATE -fsanitize=fuzzer-no-link)
  endforeach()
  add_executable(kvarnus-fuzz-save tests/fuzz/save_file_fuzz.cpp)
  target_compile_options(kvarnus-fuzz-save PRIVATE -fsanitize=fuzzer)
  target_link_options(kvarnus-fuzz-save PRIVATE -fsanitize=fuzzer)
  target_link_libraries(kvarnus-fuzz-save PRIVATE kvarnus_sim_lib)
endif()
