# The emscripten build (make web, scripts/web.sh): the headless driver as a
# node program, and the game in the page with the web screen (src/web).
add_link_options(-sALLOW_MEMORY_GROWTH=1)
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The driver under node reads and writes the real file system. It plays on
# virtual time and never waits for a page: no ASYNCIFY, which only the web
# screen's nested loops need.
target_link_options(kvarnus-sim PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)

# The page's program, kvarnus.js with kvarnus.wasm. scripts/web.sh reads
# where it lands from web-page.txt, which stays empty while src/web does not
# define it.
if(EXISTS ${CMAKE_SOURCE_DIR}/src/web/CMakeLists.txt)
  add_subdirectory(${CMAKE_SOURCE_DIR}/src/web ${CMAKE_BINARY_DIR}/web-screen)
endif()
if(TARGET kvarnus-web)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/web-page.txt CONTENT "$<TARGET_FILE:kvarnus-web>\n")
else()
  file(WRITE ${CMAKE_BINARY_DIR}/web-page.txt "")
endif()

# The page's test build, for tests/web only: the same page's program started
# on virtual time, with the test's calls. scripts/web.sh reads where it lands
# from web-test-page.txt.
if(TARGET kvarnus-web)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/web_test ${CMAKE_BINARY_DIR}/web-test-build)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/web-test-page.txt
       CONTENT "$<TARGET_FILE:kvarnus-web-test>\n")
else()
  file(WRITE ${CMAKE_BINARY_DIR}/web-test-page.txt "")
endif()
