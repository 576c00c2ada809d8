# The emscripten build (make web): the headless driver as a node program, and
# the game in the page with the web screen (src/web).
add_link_options(-sALLOW_MEMORY_GROWTH=1)
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The driver under node reads and writes the real file system.
target_link_options(kvarnus-sim PRIVATE -sNODERAWFS=1 -sEXIT_RUNTIME=1)
